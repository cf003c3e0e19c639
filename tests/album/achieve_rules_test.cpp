// The achievement steps: the state each row shows, the task in both languages, and a receipt that pays its
// reward once, moves the kind on, saves the steps alone and offers the stories, the kind's own last after
// its last step.
#include "album/achieve_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mainclip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using album::AchieveStepState;

// Runs on the scripted server of ScriptedGame. Each test starts with all twenty entries on step 1
// with nothing counted, so a test sets up just the kinds it needs.
class AchieveRulesTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().achieveLevelArray = std::vector<int>(20, 1);
    g().achieveProgressNumArray = std::vector<int>(20, 0);
    // Stands in for the story player: it notes the id asked for and tells nothing, so a test reads
    // the order of requests from the vector.
    g().storyEventTyp2Proc = [this](game::mainclip&, int id) { stories.push_back(id); };
  }
  // Kinds count from 1 and the arrays from 0, so stand(16, 5, 100) writes index 15. Requests and
  // stories gathered earlier stay.
  void stand(int kind, int level, int count) {
    g().achieveLevelArray[kind - 1] = level;
    g().achieveProgressNumArray[kind - 1] = count;
  }
  std::vector<int> stories;
};

struct StateCase {
  int level, count, step;
  AchieveStepState state;
};

TEST_F(AchieveRulesTest, AStepIsReceivedBelowTheKindsStepLockedAboveAndOnItWaitsForItsGoal) {
  using enum AchieveStepState;
  // Kind 1's goals: 30, 100, 300, 1000, 2000.
  const StateCase cases[] = {
      {1, 0, 1, InProgress},   {1, 0, 2, Locked},        {1, 29, 1, InProgress}, {1, 30, 1, Receivable},
      {1, 5000, 2, Locked},    {3, 5000, 1, Received},   {3, 5000, 2, Received}, {3, 5000, 3, Receivable},
      {3, 150, 3, InProgress}, {5, 1999, 5, InProgress}, {6, 0, 5, Received},    {6, 0, 1, Received},
      {0, 30, 1, Receivable},  // a step below 1 in the record counts as the first
  };
  for (const StateCase& c : cases) {
    // The level is judged before the count. At level 1 a count of 5000 is past step 2's goal of
    // 100, yet step 2 is Locked. At level 3 a count of 150 is short of 300, so step 3 is
    // InProgress. Level 6 lies past the last step, so a count of 0 still gives Received.
    stand(1, c.level, c.count);
    EXPECT_EQ(album::achieveStepState(g(), 1, c.step), c.state)
        << "level " << c.level << ", count " << c.count << ", step " << c.step;
  }
}

TEST_F(AchieveRulesTest, ATaskNamesItsGoalInEitherLanguage) {
  const stage::Words& w = g().stage.words();
  EXPECT_EQ(album::achieveTaskText(w, "ko", 1, 30), "의상 30벌 제작!");
  EXPECT_EQ(album::achieveTaskText(w, "en", 1, 30), "Produce 30 Costumes!");
  // Kind 4's sentence has no number in it, so the goal of 9 passed in must not show up.
  EXPECT_EQ(album::achieveTaskText(w, "ko", 4, 9), "신규지역 이사하기!");
  EXPECT_EQ(album::achieveTaskText(w, "en", 4, 9), "Move to a New Area!");
  EXPECT_EQ(album::achieveTaskText(w, "en", 11, 500000), "Purchase 500000 Gold!");
  for (int kind = 1; kind <= 16; ++kind) {
    EXPECT_FALSE(album::achieveTaskText(w, "ko", kind, 5).empty()) << kind;
    EXPECT_FALSE(album::achieveTaskText(w, "en", kind, 5).empty()) << kind;
  }
}

TEST_F(AchieveRulesTest, AReceiptPaysOnceMovesTheKindOnAndSavesTheStepsAlone) {
  // 120 is past the goals of both step 1 (30) and step 2 (100), so the second call for step 1 is
  // refused by the level and not by the count.
  stand(1, 1, 120);
  g().qmGoldNum = 1000;
  ASSERT_TRUE(album::achieveRewardReceiveProc(g(), 1, 1));
  // No reply has been given yet: the gold (1000 + 500) and the new level are in the record as soon
  // as the call returns.
  EXPECT_EQ(g().qmGoldNum, 1500);
  EXPECT_EQ(g().achieveLevelArray[0], 2);
  EXPECT_EQ(g().dataAchieveSaveTypNum, 1);
  // The order matters to the checks below: request 0 carries the gold and request 1 the steps.
  ASSERT_EQ(endpoints(), (std::vector<std::string>{"func_No16", "func_No25"}));
  EXPECT_EQ(field(0, "gd"), "500");
  // The whole array of twenty goes out, and no other field is filled, the progress counts
  // included.
  EXPECT_EQ(filled(1),
            (std::vector<std::string>{"achieveLevelArray=2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}));
  // The same step again, before the reply has drawn it as received: nothing.
  EXPECT_FALSE(album::achieveRewardReceiveProc(g(), 1, 1));
  EXPECT_EQ(g().qmGoldNum, 1500);
  EXPECT_EQ(scripted.sent.size(), 2u);
  // A step not yet reached, and one beyond the kind's step, pay nothing either.
  EXPECT_FALSE(album::achieveRewardReceiveProc(g(), 1, 3));
  // Kind 2 stands on the very step asked for, so here the count is what refuses.
  stand(2, 1, 29);
  EXPECT_FALSE(album::achieveRewardReceiveProc(g(), 2, 1));
  EXPECT_EQ(scripted.sent.size(), 2u);
}

struct RewardCase {
  int kind, step;
  const char* endpoint;
  const char* field;
  const char* amount;
};

TEST_F(AchieveRulesTest, EachStepPaysInItsOwnCurrency) {
  const RewardCase cases[] = {
      {1, 4, "func_No14", "lc", "20"}, {1, 5, "func_No12", "ps", "30"},  {4, 3, "func_No16", "gd", "10"},
      {4, 5, "func_No18", "sp", "30"}, {10, 3, "func_No12", "ps", "20"}, {16, 3, "func_No16", "gd", "150"},
  };
  for (const RewardCase& c : cases) {
    stand(c.kind, c.step, 1000000);
    // Requests pile up over the cases, so the count before the call is the index of the first
    // request this receipt sends.
    const std::size_t before = scripted.sent.size();
    ASSERT_TRUE(album::achieveRewardReceiveProc(g(), c.kind, c.step)) << c.kind << "." << c.step;
    EXPECT_EQ(endpoint(before), c.endpoint) << c.kind << "." << c.step;
    EXPECT_EQ(field(before, c.field), c.amount) << c.kind << "." << c.step;
    // After a step 5 this is 6, the value that marks a kind with nothing left to receive.
    EXPECT_EQ(g().achieveLevelArray[c.kind - 1], c.step + 1);
    while (!scripted.open.empty()) ok();
  }
}

TEST_F(AchieveRulesTest, TheStoriesAreAskedForFirstRewardAnyRewardThenTheKindsOwnAfterItsLastStep) {
  stand(3, 1, 10);
  album::achieveRewardReceiveProc(g(), 3, 1);
  EXPECT_EQ(stories, (std::vector<int>{66, 67}));
  stories.clear();
  stand(3, 4, 1000000);  // the step before the last
  // 66 and 67 are asked for again although the first receipt asked already; the receipt itself
  // does not remember having asked.
  album::achieveRewardReceiveProc(g(), 3, 4);
  EXPECT_EQ(stories, (std::vector<int>{66, 67}));
  stories.clear();
  stand(16, 5, 100);
  album::achieveRewardReceiveProc(g(), 16, 5);
  EXPECT_EQ(stories, (std::vector<int>{66, 67, 83}));
  EXPECT_EQ(g().achieveLevelArray[15], 6);
  EXPECT_EQ(album::achieveStepState(g(), 16, 5), AchieveStepState::Received);
}

}  // namespace
