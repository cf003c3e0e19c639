/*
 * Carries a paid purchase from the yes button to a refused save. A press armed by armPurchaseYes
 * calls the dialog's own confirm, which can hand over to purchaseConfirm, where checkPrice decides
 * between the wait frame and a shortage frame. purchaseWaitFail comes later and acts only while
 * the wait frame shows.
 */
#include "hub/purchase_confirm.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/price_check.h"
#include "stage/clip.h"

namespace hub {

bool purchaseConfirm(game::mainclip& game, data::RewardKind currency, std::int64_t price,
                     std::optional<int> shopPrev, const std::string& waitFrame,
                     const std::function<void()>& buy) {
  const rules::PriceCheck check = rules::checkPrice(game, currency, price);
  if (!check.covered) {
    if (shopPrev) game.shopPrevNum = *shopPrev;
    game.messageMC->moveTo(std::string(check.shortage));
    game::gameEffectSound(game, 1);
    return false;
  }
  game.messageMC->moveTo(waitFrame);
  buy();
  game::gameEffectSound(game, 2);
  return true;
}

void armPurchaseYes(game::mainclip& game, stage::Clip& yes, std::function<bool()> confirm) {
  yes.setVisible(true);
  stage::Clip* button = &yes;
  game::armButton(yes, [&game, button, confirm = std::move(confirm)] {
    game::focus0(game);
    // Hidden before confirm() runs, so the button is already gone while the purchase starts.
    button->setVisible(false);
    if (!confirm()) button->setVisible(true);
  });
}

bool purchaseWaitFail(game::mainclip& game, const std::string& wait, const std::string& n,
                      std::function<void(game::mainclip&)> done) {
  if (!game::messageMCShows(game, wait)) return false;
  stage::Clip& fail = game.messageMC->clip().child("mc_fail" + n);
  // A visible notice marks a failure already handled: returning here keeps the first `done` armed
  // and does not repeat effect 1.
  if (fail.visible()) return true;
  fail.setVisible(true);
  game::languageFrame(game, fail.child("mc_textclip" + n + "_1"));
  game::languageFrame(game, fail.child("mc_textclip" + n + "_2"));
  game::armDialogButton(game, fail.child("btn_yes" + n), [&game, done = std::move(done)] { done(game); });
  game::gameEffectSound(game, 1);
  return true;
}

}  // namespace hub
