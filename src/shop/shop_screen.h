// The shop (menu 5): tabs of currencies, consumable items, the boutique's upgrades and packages, each a
// list of rows with the panel of the row chosen, its quantity and its purchase; and on tab 7 the costume
// draw, a board of six face-down cards that each hold a theme costume, one of them the target. It lies
// over the map or over a running day.
#pragma once

#include <array>

#include "game/screen.h"

namespace game {
struct mainclip;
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
  int clothDrawingNum = 0;  // replies counted for the draw under way

 private:
  void wireShop();  // shop_screen.cpp: the shop's controls and the main object's hooks
  void wireDraw();  // draw.cpp: the board's controls and hooks
};

// The shop, once it is built.
ShopScreen* shopScreen(game::mainclip& game);

}  // namespace shop
