#include "shop/shop_wire.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "shop/research_screen.h"
#include "shop/shop_screen.h"

namespace shop {

void shopWire(game::mainclip& game, ShopScreen& shop, ResearchScreen& research) {
  game.menuMC[5] = &shop;
  game.menuMC[6] = &research;
  // An opener that wants a tab sets it before the router opens the shop.
  game.shopMenuNumSet = [&shop](game::mainclip&, int tab) { shop.shopMenuNum = tab; };
  game.fields->bind("menuMC5.shopMenuNum", shop.shopMenuNum);
}

ShopScreen* shopScreen(game::mainclip& game) {
  return dynamic_cast<ShopScreen*>(game.menuMC[5]);
}

}  // namespace shop
