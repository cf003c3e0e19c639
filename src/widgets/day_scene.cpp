#include "widgets/day_scene.h"

#include "game/mainclip.h"

namespace widgets {

DayScene* dayScene(game::mainclip& game, int n) {
  if (n < 21 || n > 24) return nullptr;
  return dynamic_cast<DayScene*>(game.menuMC[static_cast<std::size_t>(n)]);
}

}  // namespace widgets
