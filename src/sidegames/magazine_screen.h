// The fashion magazine (menu 14): eight pages of fourteen collectible items, a page picture and a dragged
// list of the page's items with their marks, prices or hints; a complete page gives its costume once.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}
namespace widgets {
class DragList;
}

namespace sidegames {

inline constexpr int magazineMenuNum = 14;
// A page's list stays at x 306 and drags between these y; a page draw puts it at its top.
inline constexpr double magazineListX = 306, magazineListTop = 57, magazineListEnd = -170;

class MagazineScreen : public game::Screen {
 public:
  explicit MagazineScreen(game::mainclip& game);
  ~MagazineScreen() override;

  game::mainclip& game;

  // ===== The screen and its pages (magazine_screen.cpp) =====
  void open(game::mainclip& game) override;   // fashionMagazineInitSet
  void leave(game::mainclip& game) override;  // fashionMagazineOutSet
  bool backOverMap(game::mainclip& game) override;
  void varInit();
  void gameLanguageFashionMagazineSet();
  void fashionMagazineMenuSet();  // the shown page's draw
  void fashionMagazineDpInfoSet();
  void dpBgSet();
  void mcDpmenuclipProc(int page);
  void shopPointSet();
  void btnMap();

  int fashionMagazineMenuNum = 1;
  std::array<double, 8> menuOldYPos{};
  std::array<int, 8> currentMenuBtnNum{};

  // ===== The items of a page: marks, the tap, the buy (magazine_items.cpp) =====
  void fashionMagazineItemInfoSet();
  void mcItemclipBtnBlankDownProc(int page, int item);
  void mcItemclipBtnBlankUpProc(int page, int item);
  void itemBuyPopUp(int item);

  // Page p's list (1..8) and its drag.
  stage::Clip& itemList(int page);
  widgets::DragList& listDrag(int page);

 private:
  void armItems(int page);
  std::array<std::shared_ptr<widgets::DragList>, 8> lists_;
};

// The magazine's operations on the main object (magazine_rules.cpp).
void fashionMagazineItemBuyProc(game::mainclip& game);
void fashionMagazineItemBuyEnd(game::mainclip& game);
void fashionMagazineGainProc(game::mainclip& game, int page);
// The list of page 1..8 of the items owned; whether item 1..14 of it is owned (entry 1; a missing entry is
// not).
std::vector<int>& magazinePageList(game::mainclip& game, int page);
bool magazineItemHeld(const std::vector<int>& list, int item);
// What an entry of the list shows for an item's code: its frame (1 a price, 2..8 a hint), the currency
// icon's frame on frame 1 (0 none), and whether it can be tapped while not held.
struct MagazineEntryLook {
  int frame = 1;
  int payIcon = 0;
  bool buyable = false;
  friend bool operator==(const MagazineEntryLook&, const MagazineEntryLook&) = default;
};
MagazineEntryLook magazineEntryLook(int code);
// "typ<page>_<item>", the item's frame in the pictures of the list and the dialogs.
std::string magazineItemLabel(int page, int item);
// "fashionmagazineitembuy", "fashionmagazineitembuying", "fashionmagazineitembuydone", "fashionmagazinegain".
void addMagazineDialogs(game::mainclip& game);

}  // namespace sidegames
