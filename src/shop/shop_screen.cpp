// The shop's shell: built once with every control armed, its opening and leaving, and its tabs.
#include "shop/shop_screen.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace shop {

ShopScreen::ShopScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip5", "menuMC5");
  wireShop();
  wireDraw();
}

ShopScreen::~ShopScreen() = default;

void ShopScreen::wireShop() {}

void ShopScreen::open(game::mainclip&) {}

void ShopScreen::leave(game::mainclip&) {
  clothDrawOutSet();
}

void ShopScreen::shopMenuSet(int tab) {
  shopMenuNum = tab;
}

void ShopScreen::pointSet() {}

void ShopScreen::shopItemInfoViewProc(int) {}

}  // namespace shop
