/*
 * Back key defaults: over the map, leave runs before menuProc switches to menu 1.
 */
#include "game/screen.h"

#include "game/mainclip.h"
#include "game/shell.h"

namespace game {

bool Screen::backOverMap(mainclip& game) {
  leave(game);
  menuProc(game, 1);
  return true;
}

bool Screen::backOverDay(mainclip& game) {
  return false;
}

}  // namespace game
