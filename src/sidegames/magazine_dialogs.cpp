#include "game/mainclip.h"
#include "game/popup.h"
#include "sidegames/magazine_screen.h"

namespace sidegames {

void addMagazineDialogs(game::mainclip&) {}

}  // namespace sidegames
