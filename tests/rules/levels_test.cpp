// Experience and levels: a gain is saved first and the level follows the save's reply, straight to the band
// the total reaches, paying only that level; a day close only marks the level-up; the top bar in play.
#include "rules/levels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/mainclip.h"
#include "game/popup.h"
#include "server/counted.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

class LevelsTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().stageNum = 3;
    g().levelUpDialogOpen = [this](game::mainclip&) { ++dialogs; };
  }
  // The requests sent to an endpoint since `from`, as their form values of `key`.
  std::vector<std::string> sentTo(const std::string& endpoint, const std::string& key, std::size_t from = 0) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < scripted.sent.size(); ++i)
      if (scripted.sent[i].url == "https://example.test/app/" + endpoint)
        out.push_back(scripted.field(i, key));
    return out;
  }
  int fanfares() {
    return static_cast<int>(std::count_if(audio->calls.begin(), audio->calls.end(),
                                          [](const auto& c) { return c.name == "efs_35_1"; }));
  }
  void answerAll() {
    while (!scripted.open.empty()) ok();
  }

  int dialogs = 0;
};

TEST_F(LevelsTest, AGainMovesTheLevelWhenTheSaveAnswersAndPaysTheLevelReached) {
  struct Row {
    int held;
    std::int64_t exp, gain;
    int level;  // after the reply
    const char* gold;
    const char* brooches;
  };
  const Row rows[] = {
      {1, 0, 99, 1, nullptr, nullptr},
      {1, 99, 1, 2, "500", "3"},
      {5, 1500, 1500, 7, "500", "3"},  // past level 6 to level 7: one change, level 7's reward
      {10, 6000, 400, 11, "1000", "5"},
      {150, 47900000, 8200, 151, "4000", "25"},
      // Past 150 a level begins below the running sum of the levels' needs.
      {151, 49958000, 150, 152, "4000", "25"},
      {199, 233000000, 47000, 200, "20000", "50"},
      {10, 100, 0, 2, "500", "3"},  // a held level above the experience's band is lowered
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.exp + r.gain);
    g().qmGameLevelNum = r.held;
    g().qmGameExpNum = r.exp;
    dialogs = 0;
    const int played = fanfares();
    const std::size_t from = scripted.sent.size();
    rules::expPlusProc(g(), r.gain);
    EXPECT_EQ(g().qmGameExpNum, r.exp + r.gain);
    EXPECT_EQ(g().qmGameLevelNum, r.held) << "the level waits for the save";
    EXPECT_EQ(sentTo("func_No1", "qmGameExpNum", from),
              std::vector<std::string>{std::to_string(r.exp + r.gain)});
    EXPECT_EQ(sentTo("func_No1", "qGameLevelNum", from), std::vector<std::string>{""});
    ok();
    EXPECT_EQ(g().qmGameLevelNum, r.level);
    const bool changed = r.gold != nullptr;
    const std::vector<std::string> levelSave =
        changed ? std::vector<std::string>{"", std::to_string(r.level)} : std::vector<std::string>{""};
    EXPECT_EQ(sentTo("func_No1", "qGameLevelNum", from), levelSave);
    EXPECT_EQ(sentTo("func_No16", "gd", from),
              changed ? std::vector<std::string>{r.gold} : std::vector<std::string>{});
    EXPECT_EQ(sentTo("func_No10", "bh", from),
              changed ? std::vector<std::string>{r.brooches} : std::vector<std::string>{});
    if (changed) {
      EXPECT_EQ(sentTo("func_No10", "lg", from), std::vector<std::string>{"레벨업"});
    }
    EXPECT_EQ(dialogs, changed ? 1 : 0);
    EXPECT_EQ(fanfares() - played, changed ? 1 : 0);
    EXPECT_EQ(g().isExpCheckNum, 0);
    EXPECT_EQ(g().dataExpSaveIsNum, 0);
    answerAll();
    EXPECT_EQ(g().qmGameLevelNum, r.level) << "the level save's reply re-bands nothing";
  }
}

TEST_F(LevelsTest, TwoGainsBeforeTheReplyRebandOnce) {
  g().qmGameLevelNum = 1;
  g().qmGameExpNum = 0;
  rules::expPlusProc(g(), 60);
  rules::expPlusProc(g(), 300);  // 360: level 3, waiting behind the first in the one queue of saves
  ok();
  EXPECT_EQ(g().qmGameLevelNum, 3) << "the first reply bands the sum of both";
  answerAll();
  EXPECT_EQ(sentTo("func_No1", "qmGameExpNum"), (std::vector<std::string>{"60", "360", ""}));
  EXPECT_EQ(sentTo("func_No1", "qGameLevelNum"), (std::vector<std::string>{"", "", "3"}));
  EXPECT_EQ(sentTo("func_No16", "gd"), std::vector<std::string>{"500"});
  EXPECT_EQ(dialogs, 1);
}

TEST_F(LevelsTest, AFailedSaveKeepsTheCheckForTheNextReply) {
  g().qmGameLevelNum = 1;
  g().qmGameExpNum = 0;
  rules::expPlusProc(g(), 120);
  reply(R"({"result":"error","message":"NotValueScope"})");
  EXPECT_EQ(g().qmGameLevelNum, 1);
  EXPECT_EQ(g().dataExpSaveIsNum, 1);
  EXPECT_EQ(g().isMessageNum, 0) << "nothing waits on an experience gain";
  rules::expPlusProc(g(), 300);
  ok();
  EXPECT_EQ(g().qmGameLevelNum, 3);
  EXPECT_EQ(dialogs, 1);
}

TEST_F(LevelsTest, DuringADayCloseTheLevelUpIsOnlyMarkedAndItsSavesAreNotCounted) {
  int closeSteps = 0;
  g().salesEndDataSaveDoneProc = [&](game::mainclip&) { ++closeSteps; };
  g().qmGameLevelNum = 1;
  g().qmGameExpNum = 90;
  g().isGameResulting = 1;
  server::countDayCloseSave(g());
  rules::expPlusProc(g(), 20);
  ok();
  EXPECT_EQ(g().qmGameLevelNum, 2);
  EXPECT_EQ(g().isGameResultLevelUpNum, 1);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(fanfares(), 0);
  EXPECT_EQ(g().isSalesEndDataCheckCount, 1);
  EXPECT_EQ(closeSteps, 1);
  answerAll();  // the level save and the level's rewards
  EXPECT_EQ(g().isSalesEndDataCheckCount, 1);
  EXPECT_EQ(closeSteps, 1);

  // The close waits on its experience save: an answer it cannot use would keep it waiting for ever.
  server::countDayCloseSave(g());
  rules::expPlusProc(g(), 5);
  reply(R"({"result":"error","message":"NotValueScope"})");
  steps(30);
  ASSERT_EQ(g().isMessageNum, 1);
  EXPECT_EQ(g().messageMC->frameName(), "connectionerror");
}

TEST_F(LevelsTest, TheTopBarFollowsTheLevelOnlyInPlay) {
  // Past level 150 a level's band ends before its share of the needs is full.
  g().qmGameLevelNum = 151;
  g().qmGameExpNum = 49958099;
  rules::gameExpProc(g(), g().qmGameExpNum);
  stage::Clip& bar = *g().mc_topui;
  EXPECT_EQ(bar.child("txt_level").text(), "151");
  EXPECT_EQ(bar.child("mc_expclip").child("txt_num").text(), "99%");
  // At the data-table stage the level is only derived, and with no check pending it stays as loaded.
  g().stageNum = 2;
  g().qmGameLevelNum = 4;
  g().qmGameExpNum = 5000;
  rules::gameExpProc(g(), g().qmGameExpNum);
  EXPECT_EQ(g().qmGameLevelNum, 4);
  EXPECT_EQ(bar.child("txt_level").text(), "151");
  EXPECT_TRUE(scripted.sent.empty());
}

}  // namespace
