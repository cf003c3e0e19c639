// The material box: what the buying buttons cost, what they add and save, and the notes where money is
// short.
#include "rules/materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/record_fields.h"
#include "support/scripted_game.h"

namespace {

using Strings = std::vector<std::string>;

class MaterialsTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    game::recordNewGameSet(g());  // capacity 30, nothing held
  }
};

TEST_F(MaterialsTest, Prices) {
  struct Row {
    const char* what;
    int kind;  // 0: every kind
    int held;  // of the kind (or of every kind)
    int storyReward;
    std::int64_t price;
  };
  // Ten units of kind 7 cost 200, so 20 each, and kind 8 costs 1 each. Filling pays for the room
  // left: kind 13 with 12 of 30 held needs 18 units at 15, which is 270. Filling all kinds costs
  // 100 for each unit of room they share, so 3000 from empty, and story reward 18 halves it. A
  // full box costs 0.
  const Row rows[] = {
      {"ten", 7, 0, 0, 200},  {"ten", 8, 0, 0, 10},   {"ten", 14, 25, 0, 200}, {"fill", 13, 12, 0, 270},
      {"fill", 1, 30, 0, 0},  {"fill", 7, 29, 0, 20}, {"all", 0, 0, 0, 3000},  {"all", 0, 0, 18, 1500},
      {"all", 0, 29, 0, 100}, {"all", 0, 29, 18, 50}, {"all", 0, 30, 0, 0},
  };
  for (const Row& r : rows) {
    g().materialHoldInfoArray.assign(20, 0);
    // Only the first 14 entries are filled; the other six stay 0 and must not count towards the
    // price of filling all.
    for (int k = 1; k <= 14; ++k)
      if (r.kind == 0 || k == r.kind) g().materialHoldInfoArray[k - 1] = r.held;
    g().storyEventRewardTyp = r.storyReward;
    const std::string what = r.what;
    const std::int64_t price = what == "ten"    ? rules::materialTenPrice(r.kind)
                               : what == "fill" ? rules::materialFullPrice(g(), r.kind)
                                                : rules::materialAllFullPrice(g());
    EXPECT_EQ(price, r.price) << r.what << " " << r.kind << " " << r.held;
  }
  EXPECT_EQ(rules::materialBoxUpgradePrice(g()), 10);
  // The offer halves the box price, from 10 brooches to 5.
  g().storyEventDiscountTypNum14 = 1;
  EXPECT_EQ(rules::materialBoxUpgradePrice(g()), 5);
}

TEST_F(MaterialsTest, BuyingSpendsGoldAddsAndSavesTheHoldings) {
  g().qmGoldNum = 1000;
  g().materialHoldInfoArray[12] = 12;
  // 18 units at 15 take 270 of the 1000 gold.
  rules::materialFullBuy(g(), 13);
  EXPECT_EQ(g().qmGoldNum, 730);
  EXPECT_EQ(g().materialHoldInfoArray[12], 30);
  EXPECT_EQ(endpoints(), (Strings{"func_No17", "func_No4"}));
  EXPECT_EQ(scripted.field(0, "gd"), "-270");
  // The box size did not change, so its field goes out empty beside the full list of holdings.
  EXPECT_EQ(scripted.field(1, "materialBoxMaxNum"), "");
  EXPECT_EQ(scripted.field(1, "materialHoldInfoArray"), "0,0,0,0,0,0,0,0,0,0,0,0,30,0,0,0,0,0,0,0");

  // The last argument is the number of units; the price of 200 is worked out inside, taking 730 to
  // 530.
  rules::materialTenBuy(g(), 7, 10);
  EXPECT_EQ(g().qmGoldNum, 530);
  EXPECT_EQ(g().materialHoldInfoArray[6], 10);

  g().qmGoldNum = 3000;
  rules::materialAllFullBuy(g());
  // Kind 7's 10 units save 200 and kind 13's 30 save 450, so the price is 3000 - 650 = 2350, and
  // 3000 - 2350 leaves 650.
  EXPECT_EQ(g().qmGoldNum, 650) << "the room left: 3000 less kind 7's 10 units and kind 13's 30";
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(g().materialHoldInfoArray[k - 1], 30) << k;
  EXPECT_EQ(g().materialHoldInfoArray[14], 0) << "entries past the kinds in play stay";
}

TEST_F(MaterialsTest, ShortOfMoneyBuysNothingAndShowsTheNote) {
  std::vector<int> gameReadyNotes, atelierNotes;
  int broochNotes = 0;
  std::vector<std::string> story;
  // The hooks stand in for the screens and only record which note was asked for, and for which
  // kind.
  g().materialGoldShortageSet5 = [&](auto&, int kind) { gameReadyNotes.push_back(kind); };
  g().atelierGoldShortageSet = [&](auto&) { atelierNotes.push_back(1); };
  g().materialBroochShortageSet5 = [&](auto&) { ++broochNotes; };
  g().storyMCMove = [&](auto&, const std::string& frame) { story.push_back(frame); };

  // One gold short of the 200 that ten of kind 7 cost. The balance stays at 199 for every purchase
  // below, so each of them is refused.
  g().qmGoldNum = 199;
  g().mapStoreMenuNum = 22;  // the atelier, no dialog open
  rules::materialTenBuy(g(), 7, 10);
  EXPECT_TRUE(gameReadyNotes.empty());
  EXPECT_EQ(atelierNotes.size(), 1u);
  // With this dialog open the note goes to the dialog and names the kind, with 0 for the purchase
  // of all kinds.
  showPopup("gameready", "gameready");
  g().mapStoreMenuNum = 1;
  rules::materialFullBuy(g(), 13);
  rules::materialAllFullBuy(g());
  EXPECT_EQ(gameReadyNotes, (std::vector<int>{13, 0}));
  // One brooch short of the price of 10.
  g().qmBroochNum = 9;
  rules::materialBoxUpgrade(g(), 10);
  EXPECT_EQ(broochNotes, 1);
  game::messageMCClose(g());
  g().isStoryModeNum = 1;
  // Even the halved price of 1500 is out of reach, and in story mode the shortage is told by a
  // story frame instead of the notes above.
  g().storyEventRewardTyp = 18;
  rules::materialAllFullBuy(g());
  EXPECT_EQ(story, Strings{"storypointshortage"});

  // Checked once at the end for all the refused purchases together: no request, no gold taken,
  // nothing added.
  EXPECT_TRUE(scripted.sent.empty());
  EXPECT_EQ(g().qmGoldNum, 199);
  EXPECT_EQ(g().materialHoldInfoArray, std::vector<int>(20, 0));
}

TEST_F(MaterialsTest, TheBoxGrowsByFiveUpToTwoHundred) {
  g().qmBroochNum = 100;
  g().storyEventDiscountTypNum14 = 1;
  g().materialBoxMaxNum = 190;
  // The price is read before the call uses the offer up, so this step costs 5 (100 to 95) and the
  // next one the full 10 (95 to 85).
  rules::materialBoxUpgrade(g(), rules::materialBoxUpgradePrice(g()));
  EXPECT_EQ(g().qmBroochNum, 95);
  EXPECT_EQ(g().storyEventDiscountTypNum14, 0) << "the offer is used up";
  EXPECT_EQ(g().materialBoxMaxNum, 195);
  EXPECT_EQ(lastFilled(), Strings{"materialBoxMaxNum=195"});
  rules::materialBoxUpgrade(g(), rules::materialBoxUpgradePrice(g()));
  // Counted after the second step, which brought the box to 200, so that only the third, refused
  // step is measured.
  const auto sent = scripted.sent.size();
  rules::materialBoxUpgrade(g(), rules::materialBoxUpgradePrice(g()));
  EXPECT_EQ(g().qmBroochNum, 85) << "a full-grown box takes no brooches";
  EXPECT_EQ(g().materialBoxMaxNum, 200);
  EXPECT_EQ(scripted.sent.size(), sent);
}

// The box's spend and its save answer on lanes of their own, in either order: a refused save puts the box
// back and gives back only brooches the server took, once that is known.
TEST_F(MaterialsTest, ARefusedBoxGivesBackOnlyWhatTheServerTook) {
  struct Row {
    const char* at;
    const char* spend;  // the spend's answer: "ok" or "error"
    bool saveFirst;     // the refused save answers before the spend
    bool refunded;
  };
  // Both answers of the spend in both orders; the box's save is refused in every row.
  const Row rows[] = {
      {"spend taken, save refused", "ok", false, true},
      {"both refused", "error", false, false},
      {"save refused, then spend taken", "ok", true, true},
      {"save refused, then spend refused", "error", true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.at);
    // Both values are set again for each row, so that one row's outcome does not feed the next.
    g().qmBroochNum = 30;
    g().materialBoxMaxNum = 30;
    const std::size_t from = scripted.sent.size();
    rules::materialBoxUpgrade(g(), 10);
    ASSERT_EQ(endpoint(from), "func_No11");
    ASSERT_EQ(endpoint(from + 1), "func_No4");
    // Answers a chosen request, whatever its place among the open ones. It is taken off the open
    // list before its callback runs, since the callback may send a request itself. The request
    // must still be open, as the erase needs a found position.
    auto answer = [&](std::size_t i, bool taken) {
      scripted.open.erase(std::find(scripted.open.begin(), scripted.open.end(), i));
      // The balance of 20 is the server's view after taking 10 of the 30 brooches.
      scripted.sent[i].done(
          {200, taken ? R"({"result":"ok","Brooch":20})" : R"({"result":"error","message":"NotFound"})", {}});
    };
    const bool taken = std::string(r.spend) == "ok";
    if (!r.saveFirst) answer(from, taken);
    answer(from + 1, false);
    if (r.saveFirst) {
      // Until the spend answers, it is not known whether the server took the brooches, and giving
      // them back too early could hand out 10 that were never paid.
      EXPECT_EQ(scripted.sent.size(), from + 2) << "nothing given back before the spend answers";
      answer(from, taken);
    }
    // The third request is the refund, sent only where the spend was taken.
    EXPECT_EQ(scripted.sent.size(), from + (r.refunded ? 3u : 2u));
    if (r.refunded) {
      EXPECT_EQ(endpoint(from + 2), "func_No10");
      EXPECT_EQ(scripted.field(from + 2, "bh"), "10");
      reply(R"({"result":"ok","Brooch":30})");
    }
    // The balance is 30 by either way: the server gives back what it took, or a refused spend is
    // undone without a further request.
    EXPECT_EQ(g().qmBroochNum, 30);
    EXPECT_EQ(g().materialBoxMaxNum, 30);
    // No refund may still be waiting once both answers are in.
    EXPECT_EQ(g().shopUpgradeRefundWaiting, 0);
    // Emptied so that no entry made in this row is carried into the next.
    g().zgQuillaModeData.set("owedCalls", std::vector<std::string>{});
  }
}

}  // namespace
