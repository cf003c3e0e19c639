/*
 * Decides whether a balance covers a price by looking up the currency's row in one table, which
 * gives both the balance to read and the shortage dialog to name.
 */
#include "rules/price_check.h"

#include <iterator>

#include "game/mainclip.h"

namespace rules {

using data::RewardKind;

namespace {

// Each currency's balance and the dialog that says it is short, by the currency's code.
struct Purse {
  std::int64_t game::mainclip::*balance;
  std::string_view shortage;
};
// The order is part of the lookup: currency code n reads row n - 1, so code 4 finds gold. A new
// currency needs its row at the matching place.
constexpr Purse purses[] = {
    {&game::mainclip::qmBroochNum, "broochshortage"},
    {&game::mainclip::qmPassionNum, "passionshortage"},
    {&game::mainclip::qmLuckNum, "luckshortage"},
    {&game::mainclip::qmGoldNum, "goldshortage"},
    {&game::mainclip::qmShopPointNum, "shoppointshortage"},
};

}  // namespace

PriceCheck checkPrice(const game::mainclip& game, RewardKind currency, std::int64_t amount) {
  const int code = static_cast<int>(currency);
  if (code < 1 || code > static_cast<int>(std::size(purses))) return {};  // nothing to pay with
  const Purse& purse = purses[code - 1];
  if (game.*purse.balance >= amount) return {};
  return {false, purse.shortage};
}

PriceCheck checkPrice(const game::mainclip& game, data::Price price) {
  return checkPrice(game, priceCurrency(static_cast<int>(price.typ)), price.amount);
}

RewardKind priceCurrency(int priceTyp) {
  // Catalogue codes are not currency codes: gold is 2 here but fourth in the purses, so a plain
  // cast would check the wrong balance.
  switch (priceTyp) {
    case static_cast<int>(data::PriceTyp::Brooch):
      return RewardKind::Brooch;
    case static_cast<int>(data::PriceTyp::Gold):
      return RewardKind::Gold;
    default:
      return RewardKind::None;
  }
}

}  // namespace rules
