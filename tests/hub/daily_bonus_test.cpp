// The daily bonus: when it opens at the start of play, what each day of the ladder pays and where the
// ladder goes next, the screen's pages and its way out; and the visitors' gift boxes.
#include "hub/daily_bonus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "rules/daily_bonus.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using Strings = std::vector<std::string>;

class DailyBonusTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().currentYear = "2027";
    g().currentMonth = "03";
    g().currentDay = "05";
    g().shopItemHoldInfoArray = std::vector<int>(10);
    g().storyEventTyp3Proc = [this](game::mainclip&, int id) { stories.push_back(id); };
    g().questProgressNumPlus = [this](game::mainclip&, int kind, std::int64_t n) {
      quests.push_back(std::to_string(kind) + "+" + std::to_string(n));
    };
  }
  stage::Clip& screen() { return g().dailybonusMC->clip(); }
  stage::Clip& gain(int day) { return screen().at("mc_itemdp.mc_effect" + std::to_string(day)); }
  void tap(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
  }
  // A player whose last bonus was yesterday starts to play, at this point of the ladder.
  void startAt(int set, int day) {
    g().isSaveDateString = "2027-03-04 21:10:00";
    g().qmGameDailyBonusNum = 1;
    g().qmGameDairyBonusTypNum = set;
    g().qmGameDairyBonusLevelNum = day;
    rules::dairyBonusSet(g());
  }
  // The requests since `from`, each as its endpoint and the fields it fills.
  Strings sentSince(std::size_t from) const {
    Strings out;
    for (std::size_t i = from; i < scripted.sent.size(); ++i) {
      std::string line = endpoint(i);
      for (const std::string& f : filled(i)) line += " " + f;
      out.push_back(line);
    }
    return out;
  }
  void answerAll() {
    while (!scripted.open.empty()) ok();
  }

  Strings quests;
  std::vector<int> stories;
};

TEST_F(DailyBonusTest, EachDayPaysItsRewardAndTheLadderMovesOn) {
  struct Row {
    int set, day;
    Strings sent;  // after the stamp has landed: the day's mark, and once it is answered what it pays
    int nextSet, nextDay;
  };
  const std::string carrots = "func_No22 shopItemHoldInfoArray=1000,0,0,0,0,0,0,0,0,0";
  const std::string sprees = "func_No22 shopItemHoldInfoArray=0,0,0,0,0,12,0,0,0,0";
  const std::string doubles = "func_No22 shopItemHoldInfoArray=0,0,0,12,0,0,0,0,0,0";
  const Row rows[] = {
      {1, 1, {"func_No38", "func_No16 gd=300", "func_No2 qmGameDairyBonusLevelNum=2"}, 1, 2},
      {1, 2, {"func_No38", carrots, "func_No2 qmGameDairyBonusLevelNum=3"}, 1, 3},
      {1, 4, {"func_No38", "func_No10 bh=5 lg=데일리보너스", "func_No2 qmGameDairyBonusLevelNum=5"}, 1, 5},
      {2, 3, {"func_No38", "func_No12 ps=5", "func_No2 qmGameDairyBonusLevelNum=4"}, 2, 4},
      {3, 2, {"func_No38", "func_No14 lc=5", "func_No2 qmGameDairyBonusLevelNum=3"}, 3, 3},
      {2, 9, {"func_No38", sprees, "func_No2 qmGameDairyBonusLevelNum=10"}, 2, 10},
      // Day 10 adds the set's extra and opens the next set; after the third comes the first.
      {1,
       10,
       {"func_No38", doubles, "func_No18 sp=50",
        "func_No2 qmGameDairyBonusTypNum=2 qmGameDairyBonusLevelNum=1"},
       2,
       1},
      {2,
       10,
       {"func_No38", doubles, "func_No14 lc=50",
        "func_No2 qmGameDairyBonusTypNum=3 qmGameDairyBonusLevelNum=1"},
       3,
       1},
      {3,
       10,
       {"func_No38", doubles, "func_No18 sp=50",
        "func_No2 qmGameDairyBonusTypNum=1 qmGameDairyBonusLevelNum=1"},
       1,
       1},
      // A position the record cannot hold starts the ladder again.
      {4, 0, {"func_No38", "func_No16 gd=300", "func_No2 qmGameDairyBonusLevelNum=2"}, 1, 2},
  };
  for (const Row& r : rows) {
    const std::size_t from = scripted.sent.size();
    g().shopItemHoldInfoArray = std::vector<int>(10);
    startAt(r.set, r.day);
    ASSERT_EQ(g().isDailybonusNum, 1);
    const int shown = r.set <= 3 ? r.day : 1;
    EXPECT_EQ(screen().child("mc_itemdp").currentFrame(), r.set <= 3 ? r.set : 1);
    EXPECT_FALSE(screen().child("btn_next").visible());
    for (int d = 1; d < shown; ++d) EXPECT_EQ(gain(d).currentLabel(), "done") << d;
    EXPECT_EQ(sentSince(from), Strings{}) << "nothing is paid before the stamp lands";
    steps(24);
    EXPECT_EQ(gain(shown).currentFrame(), 20);
    EXPECT_TRUE(screen().child("btn_next").visible());
    EXPECT_EQ(sentSince(from), Strings{"func_No38"}) << "nothing is paid before the server marks the day";
    ok();
    EXPECT_EQ(sentSince(from), r.sent) << r.set << "/" << r.day;
    EXPECT_EQ(g().qmGameDairyBonusTypNum, r.nextSet);
    EXPECT_EQ(g().qmGameDairyBonusLevelNum, r.nextDay);
    EXPECT_EQ(g().qmGameDailyBonusNum, 1);
    answerAll();
    game::_onKeyDown(g(), game::Key::Back);
    ASSERT_EQ(g().isDailybonusNum, 0);
  }
}

TEST_F(DailyBonusTest, ItOpensOnceAServerDayAndVisitorsComeWithAKnownDay) {
  struct Row {
    std::string saveDate;
    int taken, visitors;
    bool opens, gift;
  };
  const Row rows[] = {
      {"", 0, 4, true, false},                      // never taken: set 1, day 1, and no gift yet
      {"", 1, 4, false, false},                     // taken, but the server has no day for it
      {"2027-03-04 23:59:59", 1, 0, true, false},   // a new server day
      {"2026-03-05 08:00:00", 1, 0, true, false},   // the same date a year before
      {"2027-03-05 00:00:01", 1, 4, false, true},   // the same day: only the gift
      {"2027-03-04 10:00:00", 1, 4, true, true},    // both; the notice waits beneath the bonus
      {"2027-03-06 07:00:00", 1, 4, false, true},   // a day later than today: the clock was set back
      {"2028-01-01 00:00:00", 1, 0, false, false},  // a year later
  };
  for (const Row& r : rows) {
    g().isSaveDateString = r.saveDate;
    g().qmGameDailyBonusNum = r.taken;
    g().qmGameDairyBonusTypNum = g().qmGameDairyBonusLevelNum = 1;
    g().gotoStoreVisitNum = r.visitors;
    rules::dairyBonusSet(g());
    EXPECT_EQ(g().isDailybonusNum, r.opens ? 1 : 0) << r.saveDate;
    EXPECT_EQ(popup(), r.gift ? "giftboxreceive" : "") << r.saveDate;
    if (g().isDailybonusNum) game::_onKeyDown(g(), game::Key::Back);
    if (g().isMessageNum) game::_onKeyDown(g(), game::Key::Back);
    answerAll();
  }
}

// The parts of the open screen by the names the game and its play scripts use.
TEST_F(DailyBonusTest, TheOpenScreenCarriesItsNamedParts) {
  startAt(1, 1);
  Strings names = {
      "mc_dpbg1", "mc_specialdpbg", "mc_specialitem", "txt_specialitemname", "mc_textclip.mc_text",
      "btn_next"};
  for (int d = 1; d <= 10; ++d) {
    names.push_back("mc_itemdp.mc_effect" + std::to_string(d));
    names.push_back("txt_itemname" + std::to_string(d));
  }
  for (const std::string& name : names) EXPECT_NE(screen().findAt(name), nullptr) << name;
}

TEST_F(DailyBonusTest, TheNextButtonTurnsThePageThenCloses) {
  startAt(1, 1);
  steps(24);
  stage::Clip& pages = screen().child("mc_textclip");
  EXPECT_EQ(pages.child("mc_text").currentFrame(), 1);  // Korean
  g().gameLanguage = "en";
  tap(screen().child("btn_next"));
  EXPECT_EQ(pages.currentFrame(), 2);
  EXPECT_EQ(pages.child("mc_text").currentFrame(), 2);
  EXPECT_EQ(g().isBgSoundNum, 0);
  tap(screen().child("btn_next"));
  EXPECT_EQ(g().isDailybonusNum, 0);
  EXPECT_EQ(screen().parent(), nullptr);
  EXPECT_EQ(g().isBgSoundNum, 1);
  // The next opening starts again on page 1 with the button hidden.
  answerAll();
  startAt(1, 2);
  EXPECT_EQ(screen().child("mc_textclip").currentFrame(), 1);
  EXPECT_FALSE(screen().child("btn_next").visible());
}

TEST_F(DailyBonusTest, TheBackKeyWhileTheStampFallsStillPaysTheDayOnce) {
  startAt(1, 1);
  steps(5);
  ASSERT_EQ(scripted.sent.size(), 0u);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().isDailybonusNum, 0);
  EXPECT_EQ(g().isBgSoundNum, 1);
  EXPECT_EQ(sentSince(0), (Strings{"func_No38"}));
  ok();
  EXPECT_EQ(sentSince(0), (Strings{"func_No38", "func_No16 gd=300", "func_No2 qmGameDairyBonusLevelNum=2"}));
  steps(30);
  EXPECT_EQ(scripted.sent.size(), 3u);
  EXPECT_EQ(g().qmGameDairyBonusLevelNum, 2);
}

TEST_F(DailyBonusTest, ARefusedMarkPaysNothingAndPutsTheLadderBack) {
  startAt(1, 10);
  steps(24);
  ASSERT_EQ(sentSince(0), (Strings{"func_No38"}));
  EXPECT_EQ(g().qmGameDairyBonusTypNum, 2);
  EXPECT_EQ(g().qmGameDairyBonusLevelNum, 1);
  reply(R"({"result":"error","message":"Exist"})");
  EXPECT_EQ(sentSince(0), (Strings{"func_No38"}));
  EXPECT_EQ(g().qmGameDairyBonusTypNum, 1);
  EXPECT_EQ(g().qmGameDairyBonusLevelNum, 10);
  EXPECT_EQ(g().isMessageNum, 0);
}

TEST_F(DailyBonusTest, VisitorsLeaveAGiftBoxEach) {
  struct Row {
    int visitors, quest;
    int story;
    Strings quests;
    std::string boxes, people;
  };
  const Row rows[] = {
      {9, 0, 77, {}, "선물상자 9개 획득!", "내 부티크에 9명이 놀러왔었어요!"},
      {12, 15, 78, {"15+12"}, "선물상자 12개 획득!", "내 부티크에 12명이 놀러왔었어요!"},
  };
  for (const Row& r : rows) {
    stories.clear();
    quests.clear();
    g().shopItemHoldInfoArray = {0, 0, 0, 0, 0, 0, 0, 3, 0, 0};
    g().gotoStoreVisitNum = r.visitors;
    g().questTypNum = r.quest;
    g().isSaveDateString = "2027-03-05 07:00:00";
    rules::dairyBonusSet(g());
    EXPECT_EQ(endpoint(scripted.sent.size() - 1), "func_No22");
    EXPECT_EQ(lastFilled(),
              Strings{"shopItemHoldInfoArray=0,0,0,0,0,0,0," + std::to_string(3 + r.visitors) + ",0,0"});
    EXPECT_EQ(stories, std::vector<int>{r.story});
    EXPECT_EQ(quests, r.quests);
    ASSERT_EQ(popup(), "giftboxreceive");
    stage::Clip& host = g().messageMC->clip();
    EXPECT_EQ(host.child("txt_num29").text(), r.boxes);
    EXPECT_EQ(host.child("txt_num29_1").text(), r.people);
    tap(host.child("btn_yes29"));
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(g().gotoStoreVisitNum, 0);
    EXPECT_EQ(g().isBgSoundNum, 1);
    answerAll();
  }
}

}  // namespace
