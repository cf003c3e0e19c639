#include "game/mainclip.h"
#include "game/popup.h"
#include "sidegames/mystery_screen.h"

namespace sidegames {

void addMysteryDialogs(game::mainclip&) {}

}  // namespace sidegames
