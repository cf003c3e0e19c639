// The costume draw's rules: which costumes a board deals and which it names, the card price, the
// consolation table, and what a hit and a miss pay, grant, save and try.
#include "shop/draw_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/fields.h"
#include "game/mainclip.h"
#include "support/scripted_game.h"

namespace {

// The holdings of type 4 with exactly the costumes `unowned` not owned.
std::vector<int> heldAllBut(const std::vector<int>& unowned) {
  std::vector<int> held(130, 1);
  for (int n : unowned) held[static_cast<std::size_t>(n - 1)] = 0;
  return held;
}

// Draws that always take the first entry, or that run through a fixed list.
double first() {
  return 0.0;
}

TEST(ClothDrawDeal, EveryOtherCostumeOwnedDealsNothing) {
  std::vector<int> held(130, 1);
  for (int n = 10; n <= 130; n += 10) held[static_cast<std::size_t>(n - 1)] = 0;  // set rewards do not count
  EXPECT_FALSE(shop::clothDrawDeal(held, first).has_value());
}

struct DealCase {
  std::vector<int> unowned;
  std::set<int> cards;  // the six costumes dealt, in any order
  int target;
  bool changeable;
};

TEST(ClothDrawDeal, ShortBoardsFillWithTheLowestOwnedAndNameAnUnownedCard) {
  const DealCase cases[] = {
      // One left: it is the target, the five lowest owned fill the board and no change is offered.
      {{57}, {57, 1, 2, 3, 4, 5}, 57, false},
      // Three left: the three lowest owned, skipping the set rewards.
      {{11, 21, 99}, {11, 21, 99, 1, 2, 3}, 11, true},
      // Four left: the two lowest owned just above them.
      {{1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}, 1, true},
      // Six to twelve left: every card is unowned and the target is card 1's.
      {{12, 34, 56, 78, 91, 123}, {12, 34, 56, 78, 91, 123}, 12, true},
  };
  for (const auto& c : cases) {
    const auto board = shop::clothDrawDeal(heldAllBut(c.unowned), first);
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(std::set<int>(board->cards.begin(), board->cards.end()), c.cards) << c.unowned.front();
    EXPECT_EQ(board->target, c.target) << c.unowned.front();
    EXPECT_EQ(board->changeable, c.changeable) << c.unowned.front();
  }
}

TEST(ClothDrawDeal, ALongListNamesAnyCardAndNeverASetReward) {
  const std::vector<int> none(130, 0);  // a new boutique owns no theme costume
  std::uint32_t seed = 12345;
  auto random01 = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed / 4294967296.0;
  };
  std::set<int> targetCards;
  for (int round = 0; round < 300; ++round) {
    const auto board = shop::clothDrawDeal(none, random01);
    ASSERT_TRUE(board.has_value());
    const std::set<int> distinct(board->cards.begin(), board->cards.end());
    EXPECT_EQ(distinct.size(), 6u);
    for (int c : board->cards) {
      EXPECT_NE(c % 10, 0);
      EXPECT_GE(c, 1);
      EXPECT_LE(c, 129);
    }
    const auto at = std::find(board->cards.begin(), board->cards.end(), board->target);
    ASSERT_NE(at, board->cards.end());
    targetCards.insert(static_cast<int>(at - board->cards.begin()));
  }
  EXPECT_EQ(targetCards.size(), 6u);  // the target lies on any card
}

TEST(ClothDrawPrize, TheConsolationTable) {
  const std::pair<int, std::int64_t> table[] = {{1, 300}, {2, 1}, {3, 2},   {4, 1}, {5, 2},
                                                {6, 2},   {7, 2}, {8, 300}, {9, 3}, {10, 3}};
  for (auto [kind, amount] : table) {
    const auto prize = shop::clothDrawPrize(kind);
    ASSERT_TRUE(prize.has_value()) << kind;
    EXPECT_EQ(prize->kind, kind);
    EXPECT_EQ(prize->amount, amount) << kind;
  }
  EXPECT_FALSE(shop::clothDrawPrize(0).has_value());
  EXPECT_FALSE(shop::clothDrawPrize(11).has_value());
}

class ClothDrawPayTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().clothHoldInfoArray4 = std::vector<int>(130, 0);
    g().shopItemHoldInfoArray = std::vector<int>(8, 0);
    g().achieveProgressNumArray = std::vector<int>(20, 0);
    g().qmBroochNum = 10;
    g().storyEventTyp2Proc = [this](game::mainclip&, int id) { stories.push_back(id); };
  }
  // Sent since request `from`.
  bool sent(const std::string& endpoint, std::size_t from = 0) const {
    const auto all = endpoints();
    return std::find(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end(),
                     endpoint) != all.end();
  }
  std::size_t index(const std::string& endpoint) const {
    const auto all = endpoints();
    return static_cast<std::size_t>(std::find(all.begin(), all.end(), endpoint) - all.begin());
  }
  std::vector<int> stories;
};

TEST_F(ClothDrawPayTest, PriceFollowsTheStoryOffer) {
  EXPECT_EQ(shop::clothDrawBoardPrice(g()), 10);
  g().storyEventDiscountTypNum16 = 1;
  g().storyEventRewardNum = 50;
  EXPECT_EQ(shop::clothDrawBoardPrice(g()), 5);
  g().storyEventRewardNum = 1;  // two for one: the card keeps its price
  EXPECT_EQ(shop::clothDrawBoardPrice(g()), 10);
  EXPECT_TRUE(shop::clothDrawTwoForOne(g()));
}

TEST_F(ClothDrawPayTest, AHitPaysGrantsAndSavesTheCostume) {
  shop::clothDrawPlusProc(g(), 57, 10);
  EXPECT_EQ(g().qmBroochNum, 0);
  EXPECT_EQ(g().clothHoldInfoArray4[56], 1);
  EXPECT_EQ(g().dataIsClothHoldTypNum, 4);
  ASSERT_TRUE(sent("func_No11"));
  EXPECT_EQ(field(index("func_No11"), "bh"), "-10");
  ASSERT_TRUE(sent("func_No3"));
  EXPECT_EQ(field(index("func_No3"), "clothHoldInfoArray4"), game::joinList(g().clothHoldInfoArray4));
  EXPECT_EQ(field(index("func_No3"), "clothHoldInfoArray1"), "");
  ASSERT_TRUE(sent("func_No46"));
  EXPECT_EQ(field(index("func_No46"), "ca"), "1");
  EXPECT_EQ(g().achieveProgressNumArray[4], 1);
  EXPECT_EQ(stories, std::vector<int>{59});
}

TEST_F(ClothDrawPayTest, AHitOnACostumeMadeBeforeKeepsItsCount) {
  g().clothHoldInfoArray4[56] = 3;
  g().achieveProgressNumArray[4] = 4;
  shop::clothDrawPlusProc(g(), 57, 10);
  EXPECT_EQ(g().clothHoldInfoArray4[56], 3);
  EXPECT_EQ(g().achieveProgressNumArray[4], 5);
  EXPECT_TRUE(sent("func_No3"));
  shop::clothDrawPlusProc(g(), 58, 0);
  EXPECT_EQ(stories, (std::vector<int>{60, 61}));  // the first and the second win since the last story
}

TEST_F(ClothDrawPayTest, AMissGrantsItsConsolationAndWaitsForItsSave) {
  struct Case {
    int kind;
    std::int64_t amount;
    const char* save;  // the call whose reply ends the card's wait
    int drawWaits;     // dataDrawNum
  };
  const Case cases[] = {{1, 300, "func_No22", 0},
                        {7, 2, "func_No22", 0},
                        {8, 300, "func_No16", 1},
                        {9, 3, "func_No12", 1},
                        {10, 3, "func_No14", 1}};
  for (const auto& c : cases) {
    while (!scripted.open.empty()) ok();
    const std::size_t from = scripted.sent.size();
    g().dataDrawNum = 0;
    g().shopItemSaveTypNum = 0;
    g().qmBroochNum = 10;
    const std::int64_t gold = g().qmGoldNum, passion = g().qmPassionNum, luck = g().qmLuckNum;
    const int held = c.kind <= 7 ? g().shopItemHoldInfoArray[static_cast<std::size_t>(c.kind - 1)] : 0;
    shop::clothDrawItemPlusProc(g(), c.kind, 10, c.amount);
    EXPECT_EQ(g().qmBroochNum, 0) << c.kind;
    EXPECT_TRUE(sent(c.save, from)) << c.kind;
    EXPECT_EQ(g().dataDrawNum, c.drawWaits) << c.kind;
    if (c.kind <= 7) {
      EXPECT_EQ(g().shopItemHoldInfoArray[static_cast<std::size_t>(c.kind - 1)], held + c.amount);
      EXPECT_EQ(g().shopItemSaveTypNum, 2);
    } else {
      EXPECT_FALSE(sent("func_No22", from)) << c.kind;
      EXPECT_EQ(g().qmGoldNum - gold + g().qmPassionNum - passion + g().qmLuckNum - luck, c.amount);
    }
  }
  EXPECT_EQ(stories.front(), 62);
  EXPECT_EQ(stories.back(), 63);
}

TEST_F(ClothDrawPayTest, TheFreeTurnOfTheTwoForOnePaysNothingAndCloses) {
  g().storyEventDiscountTypNum16_1 = 1;
  shop::clothDrawItemPlusProc(g(), 1, 10, 300);
  EXPECT_EQ(g().qmBroochNum, 10);
  EXPECT_FALSE(sent("func_No11"));
  EXPECT_EQ(g().storyEventDiscountTypNum16_1, 0);
}

}  // namespace
