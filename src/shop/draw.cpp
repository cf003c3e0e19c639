// The costume draw of the shop's tab 7: dealing a board, the target and its change, turning a card, and
// the end of a draw once its prize has reached the server.
#include "game/mainclip.h"
#include "shop/shop_screen.h"

namespace shop {

void ShopScreen::wireDraw() {}

void ShopScreen::clothDrawInfoSet() {}

void ShopScreen::clothDrawOutSet() {}

void ShopScreen::clothDrawEndProc(int) {}

}  // namespace shop
