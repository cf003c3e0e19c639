#include "orders/cloth_orders.h"

#include <algorithm>
#include <string>

#include "game/mainclip.h"
#include "game/shell.h"
#include "orders/order_boards.h"
#include "orders/order_bubble.h"
#include "stage/clip.h"
#include "widgets/item_picture.h"

namespace orders {

namespace {

// Both bubbles of a slot, the lower figure's first: the order every step takes them in.
struct SlotBubbles {
  stage::Clip* down = nullptr;
  stage::Clip* up = nullptr;
  bool shown() const { return (down && down->currentFrame() == 2) || (up && up->currentFrame() == 2); }
};

SlotBubbles slotBubbles(game::mainclip& game, int slot) {
  return {customOrderBubble(game, slot, false), customOrderBubble(game, slot, true)};
}

// The bubble's picture leaves its holder; the holder exists only while the bubble shows its card.
void removeOrderPicture(stage::Clip* bubble) {
  if (!bubble || bubble->currentFrame() != 2) return;
  widgets::removeItemClip(bubble->child("mc_clothload"));
}

// Empties the bubbles of the slot and, for a served order, plays their thanks; then the boards redraw.
void orderClothRemoveProc(game::mainclip& game, int slot, OrderEnd reason) {
  const SlotBubbles b = slotBubbles(game, slot);
  if (!b.shown()) return;
  removeOrderPicture(b.down);
  removeOrderPicture(b.up);
  game.isSalesOrderClothCustomerNum[static_cast<std::size_t>(slot)] = 0;
  for (stage::Clip* bubble : {b.up, b.down}) {
    if (!bubble) continue;
    if (reason == OrderEnd::Served)
      bubble->gotoAndPlay("ok");
    else
      bubble->gotoAndStop(1);
  }
  orderBoardsRefreshAsk(game);
}

bool validSlot(int slot) {
  return slot >= 1 && slot <= customerOrderSlotMaxNum;
}

}  // namespace

void orderClothSetProc(game::mainclip& game, int slot, int type, int number) {
  if (!validSlot(slot)) return;
  game.customOrderClothTypArray.push_back(type);
  game.customOrderClothNoArray.push_back(number);
  const SlotBubbles b = slotBubbles(game, slot);
  for (stage::Clip* bubble : {b.down, b.up})
    if (bubble) bubble->gotoAndStop(2);
  for (stage::Clip* bubble : {b.down, b.up}) {
    if (!bubble) continue;
    stage::Clip& badge = bubble->child("mc_typ");
    if (type >= 1 && type <= badge.totalFrames()) badge.gotoAndStop(type);
  }
  for (stage::Clip* bubble : {b.down, b.up})
    if (bubble) game::languageFrame(game, bubble->at("mc_typ.mc_textclip"));
  if (type >= 1 && type <= 7) salesClothOrderCustomerAddClip(game, slot, type, number);
  orderBoardsRefreshAsk(game);
}

void orderClothInfoRemoveProc(game::mainclip& game, int type, int number, int slot, OrderEnd reason) {
  if (!validSlot(slot)) return;
  auto& types = game.customOrderClothTypArray;
  auto& numbers = game.customOrderClothNoArray;
  for (std::size_t i = 0; i < types.size() && i < numbers.size(); ++i) {
    if (types[i] != type || numbers[i] != number) continue;
    types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
    numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(i));
    orderClothRemoveProc(game, slot, reason);
    return;
  }
}

void salesOrderClothOutSet(game::mainclip& game) {
  for (int slot = 1; validSlot(slot); ++slot) {
    const SlotBubbles b = slotBubbles(game, slot);
    auto& flag = game.isSalesOrderClothCustomerNum[static_cast<std::size_t>(slot)];
    if (flag == 1) {
      flag = 0;
      removeOrderPicture(b.down);
      removeOrderPicture(b.up);
    }
    for (stage::Clip* bubble : {b.down, b.up})
      if (bubble) bubble->gotoAndStop(1);
  }
}

}  // namespace orders
