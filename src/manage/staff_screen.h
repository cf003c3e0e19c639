// The staff screen (menu 4): the store's five posts and the atelier's three lines of cutting, sewing and
// decoration seats with the cheering and the manager seat. The player lists each kind's people with their
// lock marks and prices, hires, previews and seats held people, applies the line-up, sends the atelier
// manager to rest, chooses the line that previews and hires go to, and buys lines 2 and 3.
#pragma once

#include <array>

#include "game/screen.h"

namespace stage {
class Clip;
}

namespace manage {

// Where the atelier's line-up keeps a seat: 3 x (line - 1) + (kind - 1) for kinds 1..3 on lines 1..3,
// 9 the cheering seat, 10 the manager's; -1 for anything else.
int atelierSeatIndex(int kind, int line);

class StaffScreen : public game::Screen {
 public:
  explicit StaffScreen(game::mainclip& game);

  void open(game::mainclip& game) override;   // staffManagementInitSet
  void leave(game::mainclip& game) override;  // staffManagementOutSet (it holds nothing to release)
  bool backOverMap(game::mainclip& game) override;
  bool backOverDay(game::mainclip& game) override;

  void staffInfoSet(int category);  // the saved line-up of the store (1) or the atelier (2), drawn
  void categoryMenuSet(int category);
  void subMenuSet(int kind);
  void staffInfoViewProc(int person);   // the panel, and the selection record
  void staffImageViewProc(int person);  // the preview on the post or seat
  void staffUnlockLevelCheck(int category, int kind);
  void mcMenuclipMove(int menu);
  void mcMenuProc(int n);  // 1, 2 the category tabs, 3 the close button
  void mcSelectlineProc(int line);
  void btnEmploy();
  void btnEmployInfoSave();
  void mcStaff5Rest();

  game::mainclip& game;

  int categoryMenuNum = 1;     // 1 store, 2 atelier
  int categorySubMenuNum = 1;  // kind 1..5, kept between visits and categories
  int categoryItemNum = 1;     // the person in the panel
  // The working line-up that the apply button saves: store posts 1..5 (currentStaffNum1_<post>), and the
  // atelier's seats by atelierSeatIndex (currentStaffNum2_<kind><line>, then _4 cheering and _5 manager).
  std::array<int, 6> currentStaffNum1{};
  std::array<int, 11> currentStaffNum2{};

 private:
  void wire();
};

// The staff screen, once it is built.
StaffScreen* staffScreen(game::mainclip& game);

}  // namespace manage
