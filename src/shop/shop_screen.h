// The shop (menu 5): tabs of currencies, consumable items, the boutique's upgrades and packages, each a
// list of rows with the panel of the row chosen, its quantity and its purchase; and on tab 7 the costume
// draw, a board of six face-down cards that each hold a theme costume, one of them the target. It lies
// over the map or over a running day.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace shop {

// ----- What the shop's panel shows for a row (shop_items.cpp) -----
// The buy button's label: only Purchase buys.
enum class ShopBuyLabel { Purchase, Max, Owned, NeedWarehouse1, NeedWarehouse2 };
struct ShopPanel {
  std::string name, exp;
  int unlockLevel = 0;
  int priceTyp = 0;                          // 1 brooches, 2 gold
  std::int64_t price = 0;                    // after a half-price offer
  std::int64_t amount = 0;                   // after a double-amount offer
  std::int64_t unitPrice = 0, unitEarn = 0;  // tempPrice, tempEarn
  ShopBuyLabel label = ShopBuyLabel::Purchase;
  bool earnShown = false, holdShown = false;
  std::int64_t hold = 0;
};
// Row `item` of tab `tab` (2..8 but 7) as the panel shows it; none for a row the tab lacks.
std::optional<ShopPanel> shopPanelOf(const game::mainclip& game, int tab, int item);
// At quantity n (1..10) of a row shown with price and amount at quantity 1: n x the unit price, and the
// first amount plus (n - 1) x the table's amount, however n was reached.
std::int64_t shopQuantityPrice(std::int64_t unitPrice, int n);
std::int64_t shopQuantityAmount(std::int64_t firstAmount, std::int64_t unitEarn, int n);

class ShopScreen : public game::Screen {
 public:
  explicit ShopScreen(game::mainclip& game);
  ~ShopScreen() override;

  void open(game::mainclip& game) override;   // shopInitSet
  void leave(game::mainclip& game) override;  // shopOutSet

  game::mainclip& game;

  // ----- The shop: opening, tabs, the item list and panel, quantity and purchase -----
  // (shop_screen.cpp, shop_items.cpp)
  bool backOverMap(game::mainclip& game) override;
  bool backOverDay(game::mainclip& game) override;
  int shopMenuNum = 2;         // the tab shown, 2..8
  int shopItemNum = 1;         // the row shown in the panel, from 1
  int itemBuyNum = 1;          // the quantity of a tab-5 row, 1..10
  std::int64_t tempPrice = 0;  // one unit's price, after a half-price offer
  std::int64_t tempEarn = 0;   // one unit's amount, before a double-amount offer
  void gameLanguageShopSet();
  void shopMenuSet(int tab);
  void mcMenuProc(int tab);  // a tab's tap
  void pointSet();           // the top bar's totals
  void shopItemInfoViewProc(int item);
  void warehouseUnlockLevelCheck();
  void mannequinUnlockLevelCheck();
  void addWarehouseUnlockLevelCheck();
  void itemPlusMinusProc(int step);  // 1 plus, 2 minus, 3 max
  void mcMenuclipBtnBlankProc(int slot);
  void btnItembuy();
  void shopItemBuyReady(int tab);
  void btnMap();
  // ----- The costume draw of tab 7 and its pictures (draw.cpp, draw_pictures.cpp) -----
  // The tab's showing deals a board when none stands; leaving the shop or the tab puts it away.
  void clothDrawInfoSet();
  void clothDrawOutSet();
  void clothDrawEndProc(int card);
  void mcClothSelectclipProc(int card);  // a card tapped
  void clothDrawCheckProc(int card);     // hit or miss, counted and paid
  void btnClothearn();                   // the change / next-board button
  void btnClothearnProc(int mode);       // 1: the change's step
  void clothDrawClothChangeProc();       // a new target
  void clothDrawRefused();               // the server refused the prize of the draw under way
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
  void quantityButtonsSet();
  std::int64_t firstEarn_ = 0;  // the amount the panel showed at quantity 1
  void wireShop();              // shop_screen.cpp: the shop's controls and the main object's hooks
  void wireDraw();              // draw.cpp: the board's controls and hooks

  // The draw's own steps (draw.cpp).
  void clothDrawDeal();             // a fresh board
  void clothDrawCardSet(int card);  // a card face down with its price
  void clothDrawLanguageSet();      // the board's words on the player's language
  void clothDrawResultShow(int face, const std::string& banner, const std::string& motion, int sound);
  stage::Clip& drawBoard();         // mc_clothdrawclip
  stage::Clip& drawCard(int card);  // its mc_clothselectclip1..6
};

// The shop, once it is built.
ShopScreen* shopScreen(game::mainclip& game);

}  // namespace shop
