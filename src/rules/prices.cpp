#include "rules/prices.h"

#include <array>
#include <functional>
#include <vector>

#include "data/adverts.h"
#include "data/cloth.h"
#include "data/collection.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "server/holdings_save.h"

namespace rules {

namespace {

using game::mainclip;

// The collection list that holds a type's sets: type 4's sets of ten, type 6's of five.
const std::vector<int>* collectionSets(const mainclip& game, int type) {
  if (type == 4) return &game.collectionDoneArray4;
  if (type == 6) return &game.collectionDoneArray5;
  return nullptr;
}

Gold setBonus(const mainclip& game, int type, int number) {
  const std::vector<int>* sets = collectionSets(game, type);
  const auto place = data::clothSubGroupOf(type, number);
  if (!sets || !place) return 0;
  const auto i = static_cast<std::size_t>(place->subGroup - 1);
  // A set counts from the moment it is complete, its reward taken or not.
  return i < sets->size() && (*sets)[i] > 0 ? data::collectionPriceBonus : 0;
}

struct CounterRow {
  std::int64_t game::SalesDayState::*counter;
  std::function<void(mainclip&, std::int64_t)> mainclip::*floorCounter;
};
// clang-format off
constexpr std::array<CounterRow, 9> counterRows{{
    {&game::SalesDayState::salesStoreClothAmount,       &mainclip::goldSalesProc},
    {&game::SalesDayState::salesStoreSundryAmount,      &mainclip::goldSalesProc},
    {&game::SalesDayState::salesStorePackingAmount,     &mainclip::goldSalesProc},
    {&game::SalesDayState::salesStoreGoldBonusNum,      &mainclip::goldSalesProc},
    {&game::SalesDayState::salesStorePassionBonusNum,   &mainclip::passionSalesProc},
    {&game::SalesDayState::salesStoreLuckBonusNum,      &mainclip::luckSalesProc},
    {&game::SalesDayState::salesStoreShopPointBonusNum, &mainclip::shoppointSalesProc},
    {&game::SalesDayState::salesDeliveryAmount,         &mainclip::goldSalesProc},
    {&game::SalesDayState::salesStoreExpNum,            &mainclip::expSalesProc},
}};
// clang-format on

}  // namespace

// A design sells for more with every hundred pieces made of it.
Gold clothSalesPriceProc(const mainclip& game, int type, int number) {
  if (type < 1 || type > 7 || number < 1) return 0;
  const std::vector<int>& made = server::clothHoldList(game, type);
  const auto i = static_cast<std::size_t>(number - 1);
  // A design missing from the holdings has no tier, and no base price.
  const Gold base =
      i < made.size() ? data::clothBaseAmount(type, number)[data::clothPriceTier(made[i]) - 1] : 0;
  return base + setBonus(game, type, number);
}

void salesCounterPlus(mainclip& game, SalesCounter counter, std::int64_t amount) {
  const CounterRow& row = counterRows[static_cast<std::size_t>(counter)];
  game.*row.counter += amount;
  // The floor pulses its counter even for nothing gained.
  if (const auto& floor = game.*row.floorCounter) floor(game, amount);
}

void salesPromotionCheck(mainclip& game, int promotion, int value) {
  if (promotion >= 1 && promotion <= 3) game.isSalesPromotionNum[static_cast<std::size_t>(promotion)] = value;
}

DayTakings salesDayTakings(const mainclip& game, bool halfPricePromotions, bool doubled, Gold branchIncome) {
  DayTakings t;
  for (int k = 1; k <= 3; ++k) t.promotions += game.isSalesPromotionNum[static_cast<std::size_t>(k)] > 0;
  const Gold promotionPrice =
      halfPricePromotions ? data::salesStorePromotionPrice / 2 : data::salesStorePromotionPrice;
  t.goods = game.salesStoreClothAmount + game.salesStoreSundryAmount + game.salesStorePackingAmount +
            game.salesDeliveryAmount;
  t.gross = t.goods + game.salesStoreGoldBonusNum;
  t.net = t.gross - t.promotions * promotionPrice;
  t.exp = game.salesStoreExpNum;
  if (doubled) {
    t.net *= 2;
    t.gross *= 2;
    t.exp *= 2;
  }
  t.profit = t.net + branchIncome;
  return t;
}

Gold adverPrice(const mainclip& game, int length) {
  const auto row = data::advertRow(length);
  if (!row) return 0;
  return game.storyEventDiscountTypNum6 == 1 ? row->brooches / 2 : row->brooches;
}

Gold adverPrice(const mainclip& game) {
  return adverPrice(game, game.selectAdverTypNum);
}

void adverProc(mainclip& game) {
  // The brooches are taken when the board answers that it has the advert.
  game.adverUseBroochNum = adverPrice(game);
  if (game.zgQuillaModeAdRegistrationSave)
    game.zgQuillaModeAdRegistrationSave(game, game.selectAdverTypNum, game.selectAdverExpText);
}

}  // namespace rules
