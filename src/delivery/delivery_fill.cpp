// Buying one unit of an order with brooches, and skipping the cool-down. Both only test the balance and
// ask the server: the brooches go when its reply shows that the purchase went through.
#include <string>

#include "data/limits.h"
#include "delivery/delivery_calls.h"
#include "delivery/delivery_clock.h"
#include "delivery/delivery_rules.h"
#include "delivery/delivery_screen.h"
#include "game/delivery_board.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/wallet.h"
#include "stage/clip.h"

namespace delivery {

using stage::Clip;

void DeliveryScreen::wireFill() {
  for (int k = 1; k <= game::deliveryOrderMaxNum; ++k)
    game::armButton(clip_->at("mc_deliveryview" + std::to_string(k) + ".mc_clothfill"),
                    [this, k] { mcDeliveryviewClothfillProc(k); });
  game::armButton(clip_->at("mc_timerclip.btn_gostraight"), [this] { mcTimerclipbtnGostraight(); });
}

std::int64_t DeliveryScreen::gostraightPrice() const {
  // The story's offer halves the overseas skip.
  if (!overseas()) return data::currentExpressDeliveryGostraightPrice;
  const std::int64_t price = data::currentForeignDeliveryGostraightPrice;
  return game.storyEventDiscountTypNum21 == 1 ? price / 2 : price;
}

void DeliveryScreen::mcDeliveryviewClothfillProc(int slot) {
  game::focus0(game);
  game::DeliveryBoard& b = board();
  // One hand-over at a time: a second one would overwrite the slot and price the reply pays by.
  if (clickNum != 1 || b.deliveringNo != 0) return;
  if (slot < 1 || slot > game::deliveryOrderMaxNum) return;
  const game::DeliveryOrder& order = b.orders[static_cast<std::size_t>(slot - 1)];
  if (order.num <= 0 || order.sid.empty()) return;
  const std::int64_t price = fillPrice(game, twin.kind);
  if (game.qmBroochNum < price) {
    game.shopPrevNum = twin.menu;
    game::messageMCOpen(game, "broochshortage");
    return;
  }
  Clip& view = clip_->child("mc_deliveryview" + std::to_string(slot));
  view.child("mc_clothfill").setVisible(false);
  view.child("mc_effect").gotoAndPlay(2);
  loadingShow(game, twin.kind, true);
  b.deliveringNo = slot;
  b.broochNum = price;
  participationSave(game, twin.kind, order.sid);
}

void DeliveryScreen::mcTimerclipbtnGostraight() {
  game::focus0(game);
  game::DeliveryBoard& b = board();
  // A skip already asked for is not asked for (nor charged) again.
  if (b.gostraightNum == 1) return;
  if (game.qmBroochNum < gostraightPrice()) {
    game.shopPrevNum = twin.menu;
    game::messageMCOpen(game, "broochshortage");
    return;
  }
  gostraightCheckNum = 1;
  b.gostraightNum = 1;
  loadingShow(game, twin.kind, true);
  dataLoad(game, twin.kind);
}

void DeliveryScreen::gostraightCharge() {
  game::DeliveryBoard& b = board();
  if (b.gostraightNum != 1) return;
  // The mark goes at the charge, so that a later load finding no board (a second load in flight, a reopening
  // before the new board) charges nothing more.
  b.gostraightNum = 0;
  game::gameEffectSound(game, 55);
  rules::broochMinusProc(game, gostraightPrice());
  timerEnd(game, twin.kind);
  if (!overseas()) return;
  game.storyEventDiscountTypNum21 = 0;
  if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, 24);
}

}  // namespace delivery
