/*
 * Looks up a screen by menu number, giving null outside the range of menuMC.
 */
#include "guidance/screen_action.h"

#include "game/mainclip.h"

namespace guidance {

game::Screen* screenOf(game::mainclip& game, int menu) {
  return menu >= 0 && static_cast<std::size_t>(menu) < game.menuMC.size() ? game.menuMC[menu] : nullptr;
}

}  // namespace guidance
