/*
 * Changes the player's currency balances on the device and reports each change to the server. The
 * plus functions end in gain and the minus functions in spend; both update the balance first and
 * then send. Purchases add a small state machine held in shopUpgradeSpendWaitNum:
 * purchaseSpendProc starts it, purchaseSpendAnswered settles it, and purchaseRefundProc reads it
 * to pay, hold or drop a refund.
 */
#include "rules/wallet.h"

#include <utility>

#include "game/mainclip.h"
#include "record/totals.h"
#include "server/currency.h"

namespace rules {

namespace {

using server::Currency;

// Quest kinds that count a currency acquired: 4 passion, 5 luck.
void gain(game::mainclip& game, Currency currency, std::int64_t amount, std::string_view reason = {},
          int questKind = 0) {
  std::int64_t& balance = server::balanceOf(game, currency);
  // Kept so that the server call gets the balance's real change next to the amount asked for; the
  // two differ if addWithin does not apply the whole amount.
  const std::int64_t before = balance;
  balance = record::addWithin(balance, amount);
  server::zgQuillaModeCurrencyPlus(game, currency, amount, reason, balance - before);
  // The quest advances by the amount asked for, not by the balance's real change, and only while a
  // quest of that kind is the current one.
  if (questKind != 0 && game.questTypNum == questKind && amount > 0 && game.questProgressNumPlus)
    game.questProgressNumPlus(game, questKind, amount);
}

// Callers pass a positive amount; the sign is turned here, so a price of 300 reaches both the
// balance and the server as -300.
void spend(game::mainclip& game, Currency currency, std::int64_t amount) {
  std::int64_t& balance = server::balanceOf(game, currency);
  balance = record::addWithin(balance, -amount);
  server::zgQuillaModeCurrencyUse(game, currency, -amount);
}

}  // namespace

void broochPlusProc(game::mainclip& game, std::int64_t amount, std::string_view reason) {
  gain(game, Currency::Brooch, amount, reason);
}
void broochMinusProc(game::mainclip& game, std::int64_t amount) {
  spend(game, Currency::Brooch, amount);
}
void passionPlusProc(game::mainclip& game, std::int64_t amount) {
  gain(game, Currency::Passion, amount, {}, 4);
}
void passionMinusProc(game::mainclip& game, std::int64_t amount) {
  spend(game, Currency::Passion, amount);
}
void luckPlusProc(game::mainclip& game, std::int64_t amount) {
  gain(game, Currency::Luck, amount, {}, 5);
}
void luckMinusProc(game::mainclip& game, std::int64_t amount) {
  spend(game, Currency::Luck, amount);
}
void goldPlusProc(game::mainclip& game, std::int64_t amount) {
  gain(game, Currency::Gold, amount);
}
void goldMinusProc(game::mainclip& game, std::int64_t amount) {
  spend(game, Currency::Gold, amount);
}
void shopPointPlusProc(game::mainclip& game, std::int64_t amount) {
  gain(game, Currency::ShopPoint, amount);
}

void purchaseSpendProc(game::mainclip& game, int priceTyp, std::int64_t amount) {
  // The mark must be set before the spend, since finding it unchanged afterwards is how a price in
  // neither brooches nor gold is told from one that was sent.
  game.shopUpgradeSpendWaitNum = purchaseSpendMarked;
  if (priceTyp == static_cast<int>(data::PriceTyp::Brooch)) broochMinusProc(game, amount);
  if (priceTyp == static_cast<int>(data::PriceTyp::Gold)) goldMinusProc(game, amount);
  if (game.shopUpgradeSpendWaitNum == purchaseSpendMarked) game.shopUpgradeSpendWaitNum = 0;  // nothing spent
}

void purchaseRefundProc(game::mainclip& game, int priceTyp, std::int64_t amount) {
  // The reason that a brooch refund carries to the server's ledger.
  constexpr std::string_view refundReason = "구매환불";
  if (amount <= 0) return;
  if (game.shopUpgradeSpendWaitNum == purchaseSpendRefused) return;  // the server never took the price
  if (game.shopUpgradeSpendWaitNum == purchaseSpendOut) {
    // Given back once the spend's answer says the server took it (purchaseSpendAnswered).
    game.shopUpgradePaidTyp = priceTyp;
    game.shopUpgradeRefundWaiting = amount;
    return;
  }
  // The refund bypasses gain, so it does not advance a quest.
  if (priceTyp == static_cast<int>(data::PriceTyp::Brooch))
    server::zgQuillaModeCurrencyRefund(game, Currency::Brooch, amount, refundReason);
  else if (priceTyp == static_cast<int>(data::PriceTyp::Gold))
    server::zgQuillaModeCurrencyRefund(game, Currency::Gold, amount);
}

void purchaseSpendAnswered(game::mainclip& game, bool taken) {
  // The state is set before the refund below, which reads it: left at purchaseSpendOut, the refund
  // would only be put on hold again.
  game.shopUpgradeSpendWaitNum = taken ? 0 : purchaseSpendRefused;
  // Emptied on either answer, so a refused spend drops its held refund; with none held, the 0
  // makes purchaseRefundProc return at once.
  const std::int64_t waiting = std::exchange(game.shopUpgradeRefundWaiting, 0);
  if (taken) purchaseRefundProc(game, game.shopUpgradePaidTyp, waiting);
}

void currencyMinusProc(game::mainclip& game, data::RewardKind currency, std::int64_t amount) {
  // Keeps None out of the cast below, which relies on Currency listing the same currencies in the
  // same order, numbered one lower.
  if (currency < data::RewardKind::Brooch || currency > data::RewardKind::ShopPoint) return;
  spend(game, static_cast<Currency>(static_cast<int>(currency) - 1), amount);
}

void currencyPlusProc(game::mainclip& game, data::RewardKind currency, std::int64_t amount,
                      std::string_view reason) {
  // Only brooches carry the reason on; for the other currencies it is dropped.
  switch (currency) {
    case data::RewardKind::Brooch:
      return broochPlusProc(game, amount, reason);
    case data::RewardKind::Passion:
      return passionPlusProc(game, amount);
    case data::RewardKind::Luck:
      return luckPlusProc(game, amount);
    case data::RewardKind::Gold:
      return goldPlusProc(game, amount);
    case data::RewardKind::ShopPoint:
      return shopPointPlusProc(game, amount);
    case data::RewardKind::None:
      return;
  }
}

}  // namespace rules
