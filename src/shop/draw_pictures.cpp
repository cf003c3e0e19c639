// The draw's two pictures of a theme costume, each the costume's large picture as the only child of its
// holder: the target above the cards and the face of a turned card. A flag says the holder holds one.
#include "data/cloth.h"
#include "game/mainclip.h"
#include "shop/shop_screen.h"
#include "stage/clip.h"
#include "widgets/item_picture.h"

namespace shop {

namespace {

constexpr int themeType = 4;

}  // namespace

void ShopScreen::clothDrawAddClip(int number) {
  if (widgets::addItemClip(game.art, {&drawBoard().child("mc_cloth")}, data::ItemPicture::Large,
                           widgets::ItemKinds::All, themeType, number))
    drawClothAddChildNum = 1;
}

void ShopScreen::cardClothDrawAddClip(int number, int card) {
  if (card < 1 || card > static_cast<int>(clothDrawAddChildNum.size()) - 1) return;
  if (widgets::addItemClip(game.art, {&drawCard(card).child("mc_cloth")}, data::ItemPicture::Large,
                           widgets::ItemKinds::All, themeType, number))
    clothDrawAddChildNum[static_cast<std::size_t>(card)] = 1;
}

}  // namespace shop
