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
  // The purchase's end redraws the balances and the panel of the row shown.
  game.shopMenuPointSet = [&shop](game::mainclip&) { shop.pointSet(); };
  game.shopItemInfoViewProc = [&shop](game::mainclip&) { shop.shopItemInfoViewProc(shop.shopItemNum); };
  game::Fields& f = *game.fields;
  f.bind("menuMC5.shopMenuNum", shop.shopMenuNum);
  f.bind("menuMC5.shopItemNum", shop.shopItemNum);
  f.bind("menuMC5.itemBuyNum", shop.itemBuyNum);
  f.bind("menuMC5.tempPrice", shop.tempPrice);
  f.bind("menuMC5.tempEarn", shop.tempEarn);
  BOUTIQUE_BIND_FIELDS(f, game, shopItemUnlockLevel, shopItemExp, storyEventRewardNum);
}

ShopScreen* shopScreen(game::mainclip& game) {
  return dynamic_cast<ShopScreen*>(game.menuMC[5]);
}

}  // namespace shop
