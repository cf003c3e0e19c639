#include "game/mainclip.h"
#include "sidegames/mystery_screen.h"

namespace sidegames {

void MysteryScreen::mysteryHouseReceiveItemProc() {}
void MysteryScreen::receivePeriodClothProc() {}
void MysteryScreen::receiveMagazineItemProc() {}
void MysteryScreen::receiveItemTyp1Proc() {}
void MysteryScreen::receiveItemTyp2Proc() {}
void MysteryScreen::itemReceivePopUp() {}
void MysteryScreen::specialClothReceivePopUp() {}

}  // namespace sidegames
