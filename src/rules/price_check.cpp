#include "rules/price_check.h"

#include "game/mainclip.h"

namespace rules {

using data::RewardKind;

PriceCheck checkPrice(const game::mainclip& game, RewardKind currency, std::int64_t amount) {
  std::int64_t balance = 0;
  std::string_view shortage;
  switch (currency) {
    case RewardKind::Brooch:
      balance = game.qmBroochNum;
      shortage = "broochshortage";
      break;
    case RewardKind::Passion:
      balance = game.qmPassionNum;
      shortage = "passionshortage";
      break;
    case RewardKind::Luck:
      balance = game.qmLuckNum;
      shortage = "luckshortage";
      break;
    case RewardKind::Gold:
      balance = game.qmGoldNum;
      shortage = "goldshortage";
      break;
    case RewardKind::ShopPoint:
      balance = game.qmShopPointNum;
      shortage = "shoppointshortage";
      break;
    case RewardKind::None:
      return {};
  }
  if (balance >= amount) return {};
  return {false, shortage};
}

PriceCheck checkPrice(const game::mainclip& game, data::Price price) {
  return checkPrice(game, priceCurrency(static_cast<int>(price.typ)), price.amount);
}

RewardKind priceCurrency(int priceTyp) {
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
