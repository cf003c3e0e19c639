// The shop (menu 5): tabs of currencies, consumable items, the boutique's upgrades and packages, each a
// list of rows with the panel of the row chosen, its quantity and its purchase; and on tab 7 the costume
// draw, a board of six face-down cards that each hold a theme costume, one of them the target. It lies
// over the map or over a running day.
#pragma once

#include <array>
#include <cstdint>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace shop {

class ShopScreen : public game::Screen {
 public:
  explicit ShopScreen(game::mainclip& game);
  ~ShopScreen() override;

  void open(game::mainclip& game) override;   // shopInitSet
  void leave(game::mainclip& game) override;  // shopOutSet

  game::mainclip& game;

  // ----- The shop: opening, tabs, the item list and panel, quantity and purchase -----
  // (shop_screen.cpp, shop_items.cpp)
  int shopMenuNum = 2;  // the tab shown, 2..8
  void shopMenuSet(int tab);
  void pointSet();  // the shop's own copy of the totals
  void shopItemInfoViewProc(int item);

  // ----- The costume draw of tab 7 and its pictures (draw.cpp, draw_pictures.cpp) -----
  // The tab's showing deals a board when none stands; leaving the shop or the tab puts it away.
  void clothDrawInfoSet();
  void clothDrawOutSet();
  void clothDrawEndProc(int card);
  void mcClothSelectclipProc(int card);  // a card tapped
  void clothDrawCheckProc(int card);     // hit or miss, counted and paid
  void btnClothearn();                   // the change / next-board button
  void clothDrawClothChangeProc();       // a new target
  void clothDrawAddClip(int number);     // the target's picture
  void cardClothDrawAddClip(int number, int card);
  int clothDrawingNum = 0;            // replies counted for the draw under way
  int clothDrawEarnNum = 0;           // the target costume; 0 no board stands
  std::int64_t clothDrawPrice = 0;    // brooches a card of the standing board
  std::array<int, 7> clothDrawNum{};  // [1..6] the costume on each card
  int isClothDrawNum = 0;             // 1 once a card of the standing board was drawn
  int clothDrawSelectCardNum = 0;
  int clothDrawOknum = 0;                     // 1 the last draw hit the target
  int clothDrawItemEarnNum = 0;               // the consolation kind of the last miss
  std::int64_t earnNum = 0;                   // ... and its amount
  int drawClothAddChildNum = 0;               // 1 while the target holder holds a picture
  std::array<int, 7> clothDrawAddChildNum{};  // [1..6] the same for each card's face

 private:
  void wireShop();  // shop_screen.cpp: the shop's controls and the main object's hooks
  void wireDraw();  // draw.cpp: the board's controls and hooks

  // The draw's own steps (draw.cpp).
  void clothDrawDeal();             // draw.cpp: a fresh board
  void clothDrawCardSet(int card);  // draw.cpp: a card face down with its price
  void clothDrawLanguageSet();      // draw.cpp: the board's words on the player's language
  stage::Clip& drawBoard();         // mc_clothdrawclip
  stage::Clip& drawCard(int card);  // its mc_clothselectclip1..6
};

// The shop, once it is built.
ShopScreen* shopScreen(game::mainclip& game);

}  // namespace shop
