// The achievement counters, the atelier's extra lines and the made counts.
#include "rules/achievements.h"

#include <gtest/gtest.h>

#include "game/fields.h"
#include "game/record_fields.h"
#include "rules/areas.h"
#include "support/scripted_game.h"

namespace {

using Strings = std::vector<std::string>;

// Every test starts from the new game's values, so the lists already have the lengths that the
// tests index into.
class AchievementsTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    game::recordNewGameSet(g());
  }
  // The open requests are looked at afresh after each answer, so saves that an answer itself sends
  // are answered too.
  void answerAll() {
    while (!scripted.open.empty()) ok();
  }
};

TEST_F(AchievementsTest, CountersAddAndSaveTheWholeList) {
  struct Row {
    std::function<void(game::mainclip&)> add;
    int kind;
    int after;
  };
  g().achieveProgressNumArray[14] = 899;
  // The rows run on one game and their totals carry over: kind 11 reaches 5000 and stays there
  // when 0 is added. Kind n is kept at index n - 1, so kind 15 goes from the 899 set above to 900.
  // The last row adds 7 to kind 1 and 0 to kind 2 in one call.
  const Row rows[] = {
      {[](auto& g) { rules::researchProgressPlusProc(g, 15, 1); }, 15, 900},
      {[](auto& g) { rules::researchProgressPlusProc(g, 11, 5000); }, 11, 5000},
      {[](auto& g) { rules::researchProgressPlusProc(g, 11, 0); }, 11, 5000},  // still saved
      {[](auto& g) { rules::researchProgressPlusProc2(g, 1, 7, 2, 0); }, 1, 7},
  };
  for (const Row& r : rows) {
    const auto sent = scripted.sent.size();
    r.add(g());
    EXPECT_EQ(g().achieveProgressNumArray[r.kind - 1], r.after) << r.kind;
    ASSERT_EQ(scripted.sent.size(), sent + 1) << "one save for one or two kinds";
    EXPECT_EQ(endpoint(sent), "func_No25");
    EXPECT_EQ(scripted.field(sent, "achieveLevelArray"), "") << "the steps stay as the server has them";
    EXPECT_EQ(scripted.field(sent, "achieveProgressNumArray"), game::joinList(g().achieveProgressNumArray));
    ok();
  }
  EXPECT_EQ(g().achieveProgressNumArray.size(), 20u);

  // The tutorial's local clothes and two area moves: kind 4 sums the areas reached, kind 5 the designs.
  game::recordNewGameSet(g());
  // The moves reach areas 2 and 3, so kind 4 gets 2 + 3 = 5. The local clothes are given three
  // times, three designs each, so kind 5 gets 9. The area must be raised before the other two
  // calls, which work from the new number.
  g().mapAreaNum = 1;
  rules::localClothPlusProc(g());
  for (int move = 0; move < 2; ++move) {
    rules::areaNumPlusProc(g());
    rules::researchProgressPlusProc(g(), 4, g().mapAreaNum);
    rules::localClothPlusProc(g());
    answerAll();
  }
  answerAll();
  EXPECT_EQ(g().achieveProgressNumArray[3], 5);
  EXPECT_EQ(g().achieveProgressNumArray[4], 9);
}

TEST_F(AchievementsTest, ABoughtLineComesWithItsWorkersAndWaitsForTheStaffSave) {
  struct Row {
    std::int64_t gold, brooches;  // after
    std::size_t held;             // the hold lists' position marked
    int firstSeat;
    const char* spend;
  };
  // The first line costs 20000 gold (30000 to 10000) and the second 100 brooches (150 to 50). The
  // order matters: the second row starts from the balances and the line count that the first one
  // left.
  const Row rows[] = {{10000, 150, 1, 3, "func_No17"}, {10000, 50, 2, 6, "func_No11"}};
  g().qmGoldNum = 30000;
  g().qmBroochNum = 150;
  std::vector<int> redrawn;
  g().staffInfoSet = [&](auto&, int tab) { redrawn.push_back(tab); };
  for (const Row& r : rows) {
    scripted.sent.clear();
    showPopup("atelierlineadd", "atelierlineadd");
    rules::atelierLineAddProc(g());
    EXPECT_EQ(popup(), "atelierlineadding");
    EXPECT_EQ(g().qmGoldNum, r.gold);
    EXPECT_EQ(g().qmBroochNum, r.brooches);
    // Position 1 is the second line, so the count is one more than the position.
    EXPECT_EQ(g().atelierWorkLineMaxNum, static_cast<int>(r.held) + 1);
    for (const auto* held :
         {&g().atelierStaffHoldArray1, &g().atelierStaffHoldArray2, &g().atelierStaffHoldArray3})
      EXPECT_EQ((*held)[r.held], 1);
    // A line takes three seats in a row: the second has 3 to 5, the third 6 to 8.
    for (int seat = r.firstSeat; seat < r.firstSeat + 3; ++seat)
      EXPECT_EQ(g().atelierStaffEmployArray[seat], 1);
    // Everything is sent at once, before any answer; the popup alone waits.
    EXPECT_EQ(endpoints(), (Strings{r.spend, "func_No6", "func_No2"}));
    EXPECT_EQ(filled(1).size(), 4u) << "the three crafts' hold lists and the seats";
    EXPECT_EQ(filled(2), Strings{"atelierWorkLineMaxNum=" + std::to_string(r.held + 1)});
    ok();  // the spend
    EXPECT_EQ(popup(), "atelierlineadding");
    ok();  // the staff save
    EXPECT_EQ(popup(), "atelierlineadddone");
    EXPECT_EQ(g().atelierStaffLineAddimg, 0);
    // Answers the line count's save, the last of the three, so that nothing is left open when the
    // next row clears the sent list.
    ok();
    game::messageMCClose(g());
  }
  EXPECT_EQ(redrawn, (std::vector<int>{2, 2}));
  EXPECT_EQ(g().atelierStaffEmployArray[9], 0) << "the cheering seat stays empty";
}

TEST_F(AchievementsTest, AMadePieceRaisesItsDesignsCountWithoutASave) {
  // Item 10 of type 4 sits at index 9 of the fourth list. The second call finds the new game's 1
  // in the first list and makes it 2.
  g().clothHoldInfoArray4[9] = 100;
  rules::clothMakeNumPlusProc(g(), 4, 10);
  rules::clothMakeNumPlusProc(g(), 1, 1);
  EXPECT_EQ(g().clothHoldInfoArray4[9], 101);
  EXPECT_EQ(g().clothHoldInfoArray1[0], 2);
  EXPECT_TRUE(scripted.sent.empty());
}

}  // namespace
