#include "game/mainclip.h"
#include "sidegames/magazine_screen.h"

namespace sidegames {

void MagazineScreen::fashionMagazineItemInfoSet() {}
void MagazineScreen::mcItemclipBtnBlankDownProc(int, int) {}
void MagazineScreen::mcItemclipBtnBlankUpProc(int, int) {}
void MagazineScreen::itemBuyPopUp(int) {}

}  // namespace sidegames
