#include "game/mainclip.h"
#include "sidegames/mystery_screen.h"

namespace sidegames {

void mysteryHouseClothPlusProc(game::mainclip&, int) {}
void mysteryHouseItemPlusProc(game::mainclip&, int, int) {}
void mysteryHouseSpecialClothPlusProc(game::mainclip&, int) {}

}  // namespace sidegames
