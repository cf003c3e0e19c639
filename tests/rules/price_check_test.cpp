// The one price check of every purchase: an equal balance buys, one less names the currency's shortage.
#include "rules/price_check.h"

#include <gtest/gtest.h>

#include "support/scripted_game.h"

namespace {

using data::RewardKind;

// Checks rules::checkPrice against balances written straight into the shared game state, first by
// currency and amount, then by catalogue price. A test sets the balances it reads before it asks,
// and the result carries both whether the price is covered and which shortage to name.
class PriceCheckTest : public testing_support::ScriptedGame {};

TEST_F(PriceCheckTest, AnEqualBalanceBuysAndOneLessNamesTheShortage) {
  struct Row {
    RewardKind currency;
    std::int64_t game::mainclip::*balance;
    const char* shortage;
  };
  const Row rows[] = {
      {RewardKind::Brooch, &game::mainclip::qmBroochNum, "broochshortage"},
      {RewardKind::Passion, &game::mainclip::qmPassionNum, "passionshortage"},
      {RewardKind::Luck, &game::mainclip::qmLuckNum, "luckshortage"},
      {RewardKind::Gold, &game::mainclip::qmGoldNum, "goldshortage"},
      {RewardKind::ShopPoint, &game::mainclip::qmShopPointNum, "shoppointshortage"},
  };
  for (const Row& r : rows) {
    g().qmBroochNum = g().qmPassionNum = g().qmLuckNum = g().qmGoldNum = g().qmShopPointNum = 1000;
    // Only the row's currency drops to 300 while the other four hold 1000, so a check that read
    // the wrong balance would cover 301.
    g().*r.balance = 300;
    EXPECT_TRUE(rules::checkPrice(g(), r.currency, 300).covered) << r.shortage;
    const rules::PriceCheck shortBy1 = rules::checkPrice(g(), r.currency, 301);
    EXPECT_FALSE(shortBy1.covered);
    EXPECT_EQ(shortBy1.shortage, r.shortage) << "the other currencies hold 1000";
  }
}

TEST_F(PriceCheckTest, CataloguePricesGoByTheirPriceType) {
  g().qmBroochNum = 10;
  g().qmGoldNum = 0;
  EXPECT_TRUE(rules::checkPrice(g(), data::inBrooches(10)).covered);
  EXPECT_EQ(rules::checkPrice(g(), data::inGold(1)).shortage, "goldshortage");
  // A Free price is covered even though its amount, 500, exceeds both balances set above.
  EXPECT_TRUE(rules::checkPrice(g(), data::Price{data::PriceTyp::Free, 500}).covered);
}

}  // namespace
