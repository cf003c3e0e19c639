#include "game/mainclip.h"
#include "sidegames/mystery_screen.h"

namespace sidegames {

MysterySpot mysterySpot(int) {
  return {};
}
void MysteryScreen::diamondPosProc() {}
void MysteryScreen::mcObjectProc(int) {}
void MysteryScreen::solveCheckProc(int) {}
void MysteryScreen::mysteryHouseObjectReset() {}

}  // namespace sidegames
