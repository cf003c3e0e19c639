// The staff screen (menu 4): the store's five posts and the atelier's three lines of cutting, sewing and
// decoration seats with the cheering and the manager seat. The player lists each kind's people with their
// lock marks and prices, hires, previews and seats held people, applies the line-up, sends the atelier
// manager to rest, chooses the line that previews and hires go to, and buys lines 2 and 3.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/menu_slide.h"
#include "game/screen.h"

namespace stage {
class Clip;
}

namespace manage {

// Where the atelier's line-up keeps a seat: 3 x (line - 1) + (kind - 1) for kinds 1..3 on lines 1..3,
// 9 the cheering seat, 10 the manager's; -1 for anything else.
int atelierSeatIndex(int kind, int line);

// ----- What the panel decides (staff_rules.cpp) -----
// Person n of a place (1 store, 2 atelier) and kind 1..5 is held: entry n - 1 of its hold list is above 0.
bool staffHeld(const game::mainclip& game, int place, int kind, int person);
// The code by which story offer 8 names a kind: store 1 entrance, 2 packing, 3 cashier, 4 coordinator,
// 5 manager, atelier 6..10 by kind; 0 for anything else.
int staffStoryOfferKind(int place, int kind);
// The price shown, confirmed and charged: halved, rounded down, while story offer 8 names the kind.
std::int64_t staffOfferPrice(int offer, int place, int kind, std::int64_t price);
// The level the person's lock mark shows and tests; 0 for a person without a mark.
int staffLockLevel(int place, int kind, int person);
// The hire button may show for the kind once the player has reached its first marked person's level.
bool staffHireGateOpen(int level, int place, int kind);

class StaffScreen : public game::Screen, public game::MenuSlideOwner {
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
  void mcMenuclipMove(int menu) override;
  void mcMenuProc(int n);  // 1, 2 the category tabs, 3 the close button
  void mcStaffmenuclipBtnBlankProc(int slot);
  void mcSelectlineProc(int line);
  void btnEmploy();
  void btnEmployInfoSave();
  void mcStaff5Rest();

  stage::Clip& viewclip(int category);  // mc_viewclip1 the store, mc_viewclip2 the atelier
  // A post's (store kind) or seat's (atelier kind, on the chosen line for kinds 1..3) figure.
  stage::Clip& figure(int category, int kind);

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
  void languageSet();
  void storePreviewSet();  // the room fitted to the store's size, furnished as the floor is
  void atelierPreviewSet();
  void previewsClear();
  void closeOverDay();  // the close button's way out over a day, also the back key's
  void slotsHighlight(int person);

  bool opening_ = false;  // while the opening draws the saved line-ups
};

// The staff screen, once it is built.
StaffScreen* staffScreen(game::mainclip& game);

}  // namespace manage
