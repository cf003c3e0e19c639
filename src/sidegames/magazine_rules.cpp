#include "game/mainclip.h"
#include "sidegames/magazine_screen.h"

namespace sidegames {

void fashionMagazineItemBuyProc(game::mainclip&) {}
void fashionMagazineItemBuyEnd(game::mainclip&) {}
void fashionMagazineGainProc(game::mainclip&, int) {}

}  // namespace sidegames
