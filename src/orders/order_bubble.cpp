#include "orders/order_bubble.h"

#include <string>

#include "game/mainclip.h"
#include "game/screen.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "widgets/customer_bubbles.h"
#include "widgets/item_picture.h"

namespace orders {

namespace {

// The bubbles' holder of slot `slot`'s lower or upper figure, or nothing while the floor is not built.
stage::Clip* customerBubbleHolder(game::mainclip& game, int slot, bool upper) {
  game::Screen* floor = game.menuMC[21];
  if (!floor || slot < 1 || slot > customerOrderSlotMaxNum) return nullptr;
  return &widgets::customerBubbles(floor->clip().child("mc_storeclip"), slot, upper);
}

}  // namespace

void customOrderBubbleSet(game::mainclip& game) {
  if (!game.menuMC[21]) return;
  for (int slot = 1; slot <= customerOrderSlotMaxNum; ++slot)
    for (bool upper : {false, true}) {
      stage::Clip* holder = customerBubbleHolder(game, slot, upper);
      auto bubble = game.art.create("customorderclothclip", "mc_customordercloth");
      // The figure's bubbles may hold a plain wish bubble of their own: this one takes its place and depth.
      if (stage::Clip* plain = holder->find("mc_customordercloth")) {
        if (plain->totalFrames() == bubble->totalFrames()) continue;  // ours already
        const int at = holder->childIndex(*plain);
        plain->removeFromParent();
        holder->addChildAt(bubble, static_cast<std::size_t>(at));
      } else {
        holder->addChild(bubble);
      }
    }
}

stage::Clip* customOrderBubble(game::mainclip& game, int slot, bool upper) {
  stage::Clip* holder = customerBubbleHolder(game, slot, upper);
  return holder ? &holder->child("mc_customordercloth") : nullptr;
}

void salesClothOrderCustomerAddClip(game::mainclip& game, int slot, int type, int number) {
  if (slot < 1 || slot > customerOrderSlotMaxNum) return;
  game.isSalesOrderClothCustomerNum[static_cast<std::size_t>(slot)] = 1;
  stage::Clip* down = customOrderBubble(game, slot, false);
  stage::Clip* up = customOrderBubble(game, slot, true);
  if (!down || !up) return;
  widgets::addItemClip(game.art, {&down->child("mc_clothload"), &up->child("mc_clothload")},
                       data::ItemPicture::Large, widgets::ItemKinds::All, type, number);
}

}  // namespace orders
