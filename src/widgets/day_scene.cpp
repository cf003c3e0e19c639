/*
 * Keeps weak references to the clips a pause stopped, and looks a day scene up by its menu number.
 */
#include "widgets/day_scene.h"

#include "game/mainclip.h"
#include "stage/clip.h"

namespace widgets {

void FrozenClips::freeze(stage::Clip& root) {
  // A clip already at rest is not recorded, so thaw leaves it still.
  if (root.isPlaying()) {
    root.stop();
    frozen_.push_back(root.weak_from_this());
  }
  for (auto& child : root.children()) freeze(*child);
}

void FrozenClips::thaw() {
  for (auto& weak : frozen_)
    if (auto clip = weak.lock()) clip->play();
  frozen_.clear();
}

DayScene* dayScene(game::mainclip& game, int n) {
  if (n < 21 || n > 24) return nullptr;
  return dynamic_cast<DayScene*>(game.menuMC[static_cast<std::size_t>(n)]);
}

}  // namespace widgets
