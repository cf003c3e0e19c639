// Sale prices by the pieces made and the collection sets, the day's counters and their floor display, the
// takings at the close, promotions and the advert's price.
#include "rules/prices.h"

#include <gtest/gtest.h>

#include "data/cloth.h"
#include "game/mainclip.h"
#include "support/game_fixture.h"

namespace {

using rules::SalesCounter;

// Drives the price and takings rules with tables of rows, writing the inputs into the game state
// and reading the results back from it or from the returned value. Floor counters and the advert
// board are replaced by handlers that only record their calls, so a test can tell what was passed
// on and in which order. State carries over from row to row within a test, which is why the loops
// rewrite or clear what they compare.
class PricesTest : public testing_support::GameFixture {};

TEST_F(PricesTest, ASalePriceRisesWithThePiecesMadeAndACompleteSet) {
  struct Row {
    int type, number, made;
    int tier;  // 0: no price at all
    bool bonus;
  };
  const Row rows[] = {
      {1, 1, 0, 1, false},  // locked, still priced
      {1, 1, 1, 1, false},   {1, 1, 100, 1, false}, {1, 1, 101, 2, false},
      {1, 1, 200, 2, false}, {1, 1, 201, 3, false}, {1, 1, 301, 4, false},
      {1, 1, 400, 4, false}, {1, 1, 401, 5, false}, {4, 10, 1, 1, false},  // set 1, open
      {4, 11, 150, 2, true},                                               // set 2, complete and rewarded
      {4, 130, 1, 1, true},  {6, 5, 1, 1, false},   {6, 6, 1, 1, true},    // sets of five
      {6, 90, 500, 5, true}, {2, 1, 1, 1, false},   {3, 1, 1, 1, false},
      {5, 1, 1, 1, false},   {7, 1, 1, 1, false},
  };
  // A set's entry lies at its number minus one. Set 1 is open at 0, set 2 holds 2 and the rest
  // hold 1; both 1 and 2 earn the bonus. Thirteen sets of ten reach design 4.130, and eighteen
  // sets of five reach design 6.90.
  g().collectionDoneArray4.assign(13, 1);
  g().collectionDoneArray4[0] = 0;
  g().collectionDoneArray4[1] = 2;
  g().collectionDoneArray5.assign(18, 1);
  g().collectionDoneArray5[0] = 0;
  // Indexed by cloth type, which starts at 1, so slot 0 is a null filler that no row may use.
  std::vector<int>* holds[] = {nullptr,
                               &g().clothHoldInfoArray1,
                               &g().clothHoldInfoArray2,
                               &g().clothHoldInfoArray3,
                               &g().clothHoldInfoArray4,
                               &g().clothHoldInfoArray5,
                               &g().clothHoldInfoArray6,
                               &g().clothHoldInfoArray7};
  // The first design's prices, as its catalogue row gives them.
  EXPECT_EQ(data::clothBaseAmount(1, 1), (data::BaseAmounts{10, 15, 20, 25, 35}));
  for (const Row& r : rows) {
    std::vector<int>& list = *holds[r.type];
    list.assign(static_cast<std::size_t>(data::clothTypeSize(r.type)), 1);
    list[static_cast<std::size_t>(r.number - 1)] = r.made;
    // The tier counts from 1, hence the minus one. For design 1.1, 200 made is still tier 2 and
    // gives 15, while 201 is tier 3 and gives 20; a complete set adds a flat 10 at any tier in the
    // table.
    const rules::Gold expected = data::clothBaseAmount(r.type, r.number)[r.tier - 1] + (r.bonus ? 10 : 0);
    EXPECT_EQ(rules::clothSalesPriceProc(g(), r.type, r.number), expected)
        << r.type << "." << r.number << " made " << r.made;
  }
  // A design missing from a short list has no base price; its set still adds.
  g().clothHoldInfoArray4.assign(20, 1);
  // Design 21 is one past the 20 entries, so its base is 0; it belongs to set 3, whose entry is 1,
  // and the result is 0 + 10.
  EXPECT_EQ(rules::clothSalesPriceProc(g(), 4, 21), 10);
  EXPECT_EQ(rules::clothSalesPriceProc(g(), 1, 0), 0);
  EXPECT_EQ(rules::clothSalesPriceProc(g(), 8, 1), 0);
}

TEST_F(PricesTest, EachCounterOfTheDayPulsesItsFloorCounter) {
  std::vector<std::pair<std::string, std::int64_t>> pulses;
  auto pulse = [&](const char* name) {
    // The name is captured by value because the parameter is gone once pulse returns; the list is
    // captured by reference so that the five handlers share one record.
    return [&pulses, name](game::mainclip&, std::int64_t n) { pulses.emplace_back(name, n); };
  };
  g().goldSalesProc = pulse("gold");
  g().passionSalesProc = pulse("passion");
  g().luckSalesProc = pulse("luck");
  g().shoppointSalesProc = pulse("shoppoint");
  g().expSalesProc = pulse("exp");
  struct Row {
    SalesCounter counter;
    std::int64_t game::SalesDayState::*field;
    const char* floor;
  };
  const Row rows[] = {
      {SalesCounter::ClothAmount, &game::SalesDayState::salesStoreClothAmount, "gold"},
      {SalesCounter::SundryAmount, &game::SalesDayState::salesStoreSundryAmount, "gold"},
      {SalesCounter::PackingAmount, &game::SalesDayState::salesStorePackingAmount, "gold"},
      {SalesCounter::GoldBonus, &game::SalesDayState::salesStoreGoldBonusNum, "gold"},
      {SalesCounter::PassionBonus, &game::SalesDayState::salesStorePassionBonusNum, "passion"},
      {SalesCounter::LuckBonus, &game::SalesDayState::salesStoreLuckBonusNum, "luck"},
      {SalesCounter::ShopPointBonus, &game::SalesDayState::salesStoreShopPointBonusNum, "shoppoint"},
      {SalesCounter::DeliveryAmount, &game::SalesDayState::salesDeliveryAmount, "gold"},
      {SalesCounter::Exp, &game::SalesDayState::salesStoreExpNum, "exp"},
  };
  for (const Row& r : rows) {
    pulses.clear();
    rules::salesCounterPlus(g(), r.counter, 30);
    rules::salesCounterPlus(g(), r.counter, 0);  // nothing gained still pulses
    EXPECT_EQ(g().*r.field, 30) << r.floor;
    EXPECT_EQ(pulses, (std::vector<std::pair<std::string, std::int64_t>>{{r.floor, 30}, {r.floor, 0}}));
  }
  // Without a sales floor the counters still count.
  g().goldSalesProc = nullptr;
  rules::salesCounterPlus(g(), SalesCounter::ClothAmount, 5);
  // The table's first row left 30 in this counter, so 5 more makes 35.
  EXPECT_EQ(g().salesStoreClothAmount, 35);
}

TEST_F(PricesTest, TheDaysTakings) {
  struct Row {
    std::int64_t cloth, sundry, packing, delivery, goldBonus, exp;
    int promotions;
    bool halfPrice, doubled;
    rules::Gold branches;
    rules::DayTakings expected;
  };
  // A promotion costs 100, or 50 at half price: 250 - 3 * 100 = -50, against 250 - 3 * 50 = 100.
  // In the fourth row goods are 600 + 200 + 100 + 100 = 1000, undoubled; gross is (1000 + 50) * 2
  // = 2100, net is (1050 - 100) * 2 = 1900, and the branches bring the profit to 3100.
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0, 0, false, false, 0, {}},
      {250, 0, 0, 0, 0, 0, 3, false, false, 0, {250, -50, 250, -50, 0, 3}},
      {250, 0, 0, 0, 0, 0, 3, true, false, 0, {250, 100, 250, 100, 0, 3}},
      {600, 200, 100, 100, 50, 37, 1, false, true, 1200, {1000, 1900, 2100, 3100, 74, 1}},
      {0, 0, 0, 0, 0, 9, 2, false, true, 500, {0, -400, 0, 100, 18, 2}},  // the branches are never doubled
  };
  for (const Row& r : rows) {
    g().salesStoreClothAmount = r.cloth;
    g().salesStoreSundryAmount = r.sundry;
    g().salesStorePackingAmount = r.packing;
    g().salesDeliveryAmount = r.delivery;
    g().salesStoreGoldBonusNum = r.goldBonus;
    g().salesStoreExpNum = r.exp;
    // Writes all three promotions for each row, switching off those that the row before had on.
    for (int k = 1; k <= 3; ++k) rules::salesPromotionCheck(g(), k, k <= r.promotions ? 1 : 0);
    const rules::DayTakings t = rules::salesDayTakings(g(), r.halfPrice, r.doubled, r.branches);
    SCOPED_TRACE(r.cloth + r.exp);
    EXPECT_EQ(t.goods, r.expected.goods);
    EXPECT_EQ(t.net, r.expected.net);
    EXPECT_EQ(t.gross, r.expected.gross);
    EXPECT_EQ(t.profit, r.expected.profit);
    EXPECT_EQ(t.exp, r.expected.exp);
    EXPECT_EQ(t.promotions, r.expected.promotions);
  }
}

TEST_F(PricesTest, AnAdvertCostsItsLengthsPriceChargedOnlyWhenTheBoardTakesIt) {
  std::vector<std::pair<int, std::string>> registered;
  g().zgQuillaModeAdRegistrationSave = [&](game::mainclip&, int length, const std::string& text) {
    registered.emplace_back(length, text);
  };
  // The offer halves the price and drops the fraction, so 5 becomes 2. Neighbouring rows differ in
  // length, so the last registration can't be mistaken for the previous row's.
  const std::tuple<int, int, rules::Gold> rows[] = {{1, 0, 2}, {2, 0, 5}, {3, 0, 10},
                                                    {1, 1, 1}, {2, 1, 2}, {3, 1, 5}};
  // Three brooches would not pay for the prices of 5 and 10, yet those adverts are registered as
  // well: the balance does not hold back the request.
  g().qmBroochNum = 3;
  g().selectAdverExpText = "Spring sale!";
  for (const auto& [length, offer, price] : rows) {
    g().selectAdverTypNum = length;
    g().storyEventDiscountTypNum6 = offer;
    rules::adverProc(g());
    EXPECT_EQ(g().adverUseBroochNum, price) << length << " " << offer;
    EXPECT_EQ(registered.back(), std::make_pair(length, std::string("Spring sale!")));
    EXPECT_EQ(g().storyEventDiscountTypNum6, offer) << "the offer stays";
  }
  EXPECT_EQ(g().qmBroochNum, 3) << "nothing is charged before the board answers";
}

}  // namespace
