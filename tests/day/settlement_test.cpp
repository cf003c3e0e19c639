// The day's settlement: what it credits and saves for the day's takings, how it counts the replies, and how
// the wait ends; and the income of the branches it adds.
#include "day/settlement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "day/branch_income.h"
#include "game/popup.h"
#include "support/scripted_game.h"

namespace {

using Strings = std::vector<std::string>;

// Starts each test from a plain day: area 1 without branches, no doubling, no gold or experience,
// level 1. The tests then set just the values they are about.
class SettlementTest : public testing_support::ScriptedGame {
 protected:
  // The wait dialog is opened last, over the finished state. It has to be showing before the
  // settlement starts, because the tests follow how it gives way to the result, a level-up or the
  // connection error.
  void SetUp() override {
    ScriptedGame::SetUp();
    g().mapAreaNum = 1;
    g().storeSizeTypNum = 1;
    g().salesShopItemSelect[4] = 0;
    g().qmGameExpNum = 0;
    g().qmGameLevelNum = 1;
    g().qmGoldNum = 0;
    showPopup("gameresultwait");
  }
  // Answers "ok" to every request still open, the level-up's own among them.
  void answerAll() {
    while (!scripted.open.empty()) ok();
    steps(2);
  }
  // Counts the requests sent to one endpoint since the list was last cleared.
  std::size_t sentTo(const std::string& endpoint) const {
    const Strings all = endpoints();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), endpoint));
  }
};

TEST_F(SettlementTest, TheDaysTakingsAreCreditedAndRecordedAsTheRulesSay) {
  struct Row {
    const char* what;
    int area, promotions, halfPrice, doubled;
    std::int64_t goods, goldBonus, exp;
    std::int64_t net, gross, expCredited;  // the profit is net plus the branches
    std::size_t saves;
  };
  // Three promotions cost 300, or 150 at half price: 250 - 300 = -50 and 250 - 150 = 100. Doubled,
  // the goods and the gold bonus make (1000 + 50) x 2 = 2100 gross, and the experience 37 x 2 =
  // 74. Five saves go out even on an empty day. Takings, a profit and experience add one each, so
  // the last row has 8.
  const Row rows[] = {
      {"an empty day", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
      {"promotions dearer than the takings", 1, 3, 0, 0, 250, 0, 0, -50, 250, 0, 6},
      {"the same at half price", 1, 3, 1, 0, 250, 0, 0, 100, 250, 0, 7},
      {"doubled, with branches", 3, 1, 0, 1, 1000, 50, 37, 1900, 2100, 74, 8},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    scripted.sent.clear();
    scripted.open.clear();
    g().mapAreaNum = r.area;
    for (int k = 1; k <= 3; ++k) g().isSalesPromotionNum[static_cast<std::size_t>(k)] = k <= r.promotions;
    g().storyEventDiscountTypNum19 = r.halfPrice;
    g().salesShopItemSelect[4] = r.doubled;
    g().salesStoreClothAmount = r.goods;
    g().salesStoreGoldBonusNum = r.goldBonus;
    g().salesStoreExpNum = r.exp;
    g().branchAmountTotalNum = 0;
    day::salesCloseDataSaveProc(g());
    // The branches earn a random amount, so the expected profit can only be put together after the
    // call, from the total it left behind.
    const std::int64_t profit = r.net + g().branchAmountTotalNum;
    EXPECT_EQ(g().currentTopSalesNum, profit);
    EXPECT_EQ(g().currentTopAmountNum, r.gross);
    EXPECT_EQ(g().salesStoreExpNum, r.expCredited);
    EXPECT_EQ(g().isSalesEndDataCheckMax, static_cast<int>(r.saves));
    // The record goes out when there are takings, even if the promotions made the day a loss. The
    // second save needs a profit: at 250 gross and -50 net only the first is sent.
    EXPECT_EQ(sentTo("func_No46"), r.gross > 0 || profit > 0 ? 1u : 0u);
    EXPECT_EQ(sentTo("func_No16"), profit > 0 ? 1u : 0u);
    if (r.gross > 0) {
      const Strings all = endpoints();
      const auto top = static_cast<std::size_t>(std::find(all.begin(), all.end(), "func_No46") - all.begin());
      EXPECT_EQ(field(top, "sc"), std::to_string(profit));
      EXPECT_EQ(field(top, "sa"), std::to_string(r.gross));
    }
    // The settlement only reads the half price. The result dialog shows the same cost later and
    // closes the offer then; closing it here would make that dialog show the full price.
    EXPECT_EQ(g().storyEventDiscountTypNum19, r.halfPrice);  // the offer stands
    if (r.area == 3) {
      // Area 1's branch earns 52 x 10..12, area 2's 53 x 12..14; never doubled.
      EXPECT_GE(g().branchAmount[1], 520);
      EXPECT_LE(g().branchAmount[1], 624);
      EXPECT_GE(g().branchAmount[2], 636);
      EXPECT_LE(g().branchAmount[2], 742);
    }
    answerAll();
    EXPECT_EQ(g().isGameResulting, 0);
    // The answers led away from the wait, so the next row needs it opened again.
    showPopup("gameresultwait");
  }
}

TEST_F(SettlementTest, TheWaitEndsOnTheLastCountedReplyWhateverTheOrder) {
  g().mapAreaNum = 2;
  g().storeSizeTypNum = 3;
  g().warehouseHoldNum = 1;
  g().salesStoreClothAmount = 500;
  g().salesStorePassionBonusNum = 3;
  g().salesStoreLuckBonusNum = 2;
  g().salesStoreShopPointBonusNum = 1;
  g().salesStoreExpNum = 4;
  g().researchClothMakeNum = 2;
  g().researchClothSalesNum = 5;
  g().salesShopItemNum[1] = 7;
  g().salesShopItemNum[5] = -1;  // a boost used without being held: none is held after the day
  g().salesShopItemNum[8] = 2;
  day::salesCloseDataSaveProc(g());
  // The five saves of an empty day and eight more, for the takings, the profit, the bonuses, the
  // experience, the warehouse and the research. The count has to match the requests really sent:
  // one too many and the wait would not end, one too few and it would end early.
  ASSERT_EQ(g().isSalesEndDataCheckMax, 13);
  EXPECT_EQ(endpoints(),
            (Strings{"func_No46", "func_No16", "func_No12", "func_No14", "func_No18", "func_No1", "func_No4",
                     "func_No22", "func_No3", "func_No7", "func_No8", "func_No9", "func_No25"}));
  // The day's copies count from 1 and the held array from 0, so salesShopItemNum[1] = 7 is saved
  // as the first entry. The -1 of boost 5 becomes 0 at index 4, and the 2 of boost 8 lands at
  // index 7.
  EXPECT_EQ(field(7, "shopItemHoldInfoArray").substr(0, 2), "7,");
  EXPECT_EQ(g().shopItemHoldInfoArray[4], 0);
  EXPECT_EQ(g().shopItemHoldInfoArray[7], 2);
  // Twelve answers, last first as far as the lanes allow: still waiting.
  for (int k = 0; k < 12; ++k) ok();
  // Twelve of thirteen replies are in, so the dialog must not have moved. The last one brings the
  // result and sets the maximum back to 0 for the next day.
  EXPECT_EQ(popup(), "gameresultwait");
  EXPECT_EQ(g().isSalesEndDataCheckCount, 12);
  answerAll();
  EXPECT_EQ(popup(), "gameresult");
  EXPECT_EQ(g().isSalesEndDataCheckMax, 0);
}

// The two records are compared separately. The day's profit of 300 stays below the 400 held, while
// the takings of 300 beat the 100. The level-up comes in place of the result once the replies are
// in.
TEST_F(SettlementTest, ALevelUpDuringTheWaitShowsFirstAndTheRecordsRiseWithTheDay) {
  g().topSalesNum = 400;
  g().topSalesAmountNum = 100;
  g().salesStoreClothAmount = 300;
  g().salesStoreExpNum = 100000;  // well past the next level
  day::salesCloseDataSaveProc(g());
  answerAll();
  EXPECT_EQ(g().isGameResultLevelUpNum, 1);
  EXPECT_EQ(popup(), "levelup");
  EXPECT_EQ(g().topSalesNum, 400);  // the day's 300 is below the record
  EXPECT_EQ(g().topSalesAmountNum, 300);
}

TEST_F(SettlementTest, ARefusedSalesRecordStopsTheWaitWithTheConnectionErrorAndRaisesNothing) {
  g().salesStoreClothAmount = 300;
  day::salesCloseDataSaveProc(g());
  // One refusal is enough: the later saves all succeed, and still the wait ends in the error. The
  // records, raised only by an accepted save, stay at 0.
  error();  // the sales record, sent first
  answerAll();
  EXPECT_EQ(popup(), "connectionerror");
  EXPECT_EQ(g().topSalesNum, 0);
  EXPECT_EQ(g().topSalesAmountNum, 0);
}

// No request gets out, so no reply will ever arrive to be counted. The wait has to end by itself
// within two frames.
TEST_F(SettlementTest, SavesThatCannotBeSentEndTheWaitInTheConnectionError) {
  scripted.refuse = true;
  day::salesCloseDataSaveProc(g());
  steps(2);
  EXPECT_EQ(popup(), "connectionerror");
}

TEST_F(SettlementTest, BranchesEarnOnlyInTheAreasLeftBehind) {
  struct Row {
    int area;
    int branches;
    std::int64_t low, high;
  };
  // Area n has n - 1 branches, up to 17 at area 18, but area 19 has none. The earnings are random,
  // so each area is drawn 20 times and only the bounds of the sum are fixed.
  const Row rows[] = {{1, 0, 0, 0}, {19, 0, 0, 0}, {2, 1, 520, 624}, {18, 17, 30028, 32216}};
  for (const Row& r : rows) {
    for (int draw = 0; draw < 20; ++draw) {
      day::branchAmountProc(g(), r.area);
      std::int64_t sum = 0;
      for (int k = 1; k <= 17; ++k) {
        const std::int64_t earned = g().branchAmount[static_cast<std::size_t>(k)];
        // Checks both directions at once: each branch left behind earns something, and each later
        // one exactly nothing or less.
        EXPECT_EQ(earned > 0, k <= r.branches) << "area " << r.area << " branch " << k;
        sum += earned;
      }
      EXPECT_EQ(g().branchAmountTotalNum, sum);
      EXPECT_GE(sum, r.low);
      EXPECT_LE(sum, r.high);
    }
  }
  // Area 2's one branch earns one of its three prices.
  day::branchAmountProc(g(), 2);
  // The possible amounts are 52 x 10, 52 x 11 and 52 x 12, that is 520, 572 and 624. The bounds
  // above would let 521 pass; the remainder does not.
  EXPECT_EQ(g().branchAmount[1] % 52, 0);
}

}  // namespace
