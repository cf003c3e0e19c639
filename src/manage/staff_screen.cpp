#include "manage/staff_screen.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace manage {

int atelierSeatIndex(int kind, int line) {
  if (kind >= 1 && kind <= 3 && line >= 1 && line <= 3) return 3 * (line - 1) + (kind - 1);
  if (kind == 4) return 9;
  if (kind == 5) return 10;
  return -1;
}

StaffScreen::StaffScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip4", "menuMC4");
  wire();
}

void StaffScreen::wire() {}
void StaffScreen::open(game::mainclip&) {}
void StaffScreen::leave(game::mainclip&) {}
bool StaffScreen::backOverMap(game::mainclip& g) {
  return Screen::backOverMap(g);
}
bool StaffScreen::backOverDay(game::mainclip& g) {
  return Screen::backOverDay(g);
}
void StaffScreen::staffInfoSet(int) {}
void StaffScreen::categoryMenuSet(int) {}
void StaffScreen::subMenuSet(int) {}
void StaffScreen::staffInfoViewProc(int) {}
void StaffScreen::staffImageViewProc(int) {}
void StaffScreen::staffUnlockLevelCheck(int, int) {}
void StaffScreen::mcMenuclipMove(int) {}
void StaffScreen::mcMenuProc(int) {}
void StaffScreen::mcSelectlineProc(int) {}
void StaffScreen::btnEmploy() {}
void StaffScreen::btnEmployInfoSave() {}
void StaffScreen::mcStaff5Rest() {}

StaffScreen* staffScreen(game::mainclip& game) {
  return dynamic_cast<StaffScreen*>(game.menuMC[4]);
}

}  // namespace manage
