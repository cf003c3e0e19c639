// The data-table and game-start stages, and the start-of-play check.
#include "game/game_start.h"

#include <gtest/gtest.h>

#include "game/fields.h"
#include "game/launch.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// A map that notes, as it opens, whether the day's and the truck's clocks are there to start.
class ClockCheckingMap : public game::Screen {
 public:
  // The log is held by reference, so the vector handed in has to outlive the map. The test passes
  // the same log that its hooks write to, which puts the map's entry in one sequence with theirs.
  ClockCheckingMap(stage::Stage& st, std::vector<std::string>& log) : log_(log) {
    clip_ = stage::Clip::make(st, "menuMC1");
  }
  // Looks at both timer pointers at the moment the map opens, so the logged text tells whether
  // they existed by then. One missing timer is enough for "map without clocks".
  void open(game::mainclip& g) override {
    log_.push_back(g.salesStoreProgressTimer && g.warehouseDeliveryProgressTimer ? "map with clocks"
                                                                                 : "map without clocks");
  }

 private:
  std::vector<std::string>& log_;
};

// Every hook and the map append to one log, so a single comparison checks which of them ran and in
// what order.
TEST_F(GameFixture, EnteringTheGameRunsBothStagesInTheirOrder) {
  ClockCheckingMap map(app->stage, log);
  // The slot gets the address of a local, so map has to stay alive through both enterGame calls
  // below.
  g().menuMC[1] = &map;
  g().qmGoldNum = 4321;
  g().qmGameLevelNum = 3;
  g().mapAreaNum = 15;
  // A leftover that must be gone before the level hook runs: the hook logs the value it finds, and
  // the expected entry says "floor 0", not "floor 49".
  g().currentStoreFloorMaxNum = 49;
  g().gameExpProc = [this](game::mainclip& gm, std::int64_t exp) {
    log.push_back("level from " + std::to_string(exp) + ", floor " +
                  std::to_string(gm.currentStoreFloorMaxNum));
  };
  g().storeSizeTypFlWaMaxnumSet = [this](game::mainclip&) { log.push_back("tiles"); };
  g().questDataInfoSet = [this](game::mainclip&) { log.push_back("quest"); };
  g().currentDateCheck = [this](game::mainclip&) { log.push_back("date"); };
  g().dairyBonusSet = [this](game::mainclip&) { log.push_back("bonus"); };
  g().qmGameExpNum = 700;
  // With this flag at 1 the start-of-play check goes on to the bonus. At 0 it would open the
  // tutorial instead, as the table of the next test shows.
  g().tutorialDataInfoArray[1] = 1;
  game::enterGame(g());
  EXPECT_EQ(log, (std::vector<std::string>{"level from 700, floor 0", "tiles", "quest", "date", "bonus",
                                           "map with clocks"}));
  EXPECT_EQ(g().currentClothRackMaxNum, 8);
  EXPECT_EQ(g().stageNum, 3);
  EXPECT_EQ(g().isAppStartNum, 1);
  EXPECT_EQ(g().gameMenuNum, 1);
  EXPECT_EQ(g().mapStoreMenuNum, 1);
  EXPECT_TRUE(g().mc_topui->visible());
  EXPECT_EQ(g().mc_topui->child("txt_gold").text(), "4321");
  EXPECT_EQ(g().mc_topui->child("txt_level").text(), "3");
  // The clocks are their owners' to start.
  for (stage::Timer* t : {g().salesStoreProgressTimer, g().warehouseDeliveryProgressTimer}) {
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->periodMs(), 1000);
  }
  // The "+" buttons answer a press: gold's leads to the shop.
  const stage::Rect b = g().mc_topui->child("mc_plus4").stageBounds();
  // The tap goes through the stage's own pointer handling, at the middle of the button's bounds. A
  // button at x 100 with width 40 is pressed at x 120.
  app->stage.pointerDown({b.x + b.w / 2, b.y + b.h / 2});
  app->stage.pointerUp({b.x + b.w / 2, b.y + b.h / 2});
  EXPECT_EQ(g().gameMenuNum, 5);
  // Entering again after a sign-out runs no stage again.
  log.clear();
  // With the log cleared, only the second entry is recorded. The level and tile hooks still run
  // and the map opens again, while "quest", "date" and "bonus" come from the first entry alone.
  game::enterGame(g());
  EXPECT_EQ(log, (std::vector<std::string>{"level from 700, floor 0", "tiles", "map with clocks"}));
}

TEST_F(GameFixture, StartOfPlayCheckByIntroAndTutorial) {
  // The first day's walkthrough comes right after the intro, and again at a later start while unfinished.
  struct Row {
    int intro, tutorial, firstDayDone;
    std::vector<std::string> log;
  };
  // An intro value of 1 stops the check before it does anything. Otherwise the date is checked
  // unless the tutorial mode is already on, and then the flag decides: done gives the bonus, not
  // done gives tutorial step 2.
  const Row rows[] = {
      {0, 0, 1, {"date", "bonus"}},
      {0, 1, 0, {"tutorial 2"}},
      {0, 0, 0, {"date", "tutorial 2"}},
      {1, 0, 0, {}},
      {1, 1, 0, {}},
  };
  g().currentDateCheck = [this](game::mainclip&) { log.push_back("date"); };
  g().dairyBonusSet = [this](game::mainclip&) { log.push_back("bonus"); };
  g().tutoMCOpen = [this](game::mainclip&, int step) { log.push_back("tutorial " + std::to_string(step)); };
  for (const Row& r : rows) {
    g().isIntroMcNum = r.intro;
    g().isTutorialModeNum = r.tutorial;
    g().tutorialDataInfoArray[1] = r.firstDayDone;
    // Without this the entries of the row before would still be in the log and the comparison
    // would fail.
    log.clear();
    game::isInitCheck(g());
    EXPECT_EQ(log, r.log) << "intro " << r.intro << ", tutorial " << r.tutorial << ", done "
                          << r.firstDayDone;
  }
}

// The launch gives the main object's fields their new-game values, each readable by the name scripts use.
TEST_F(GameFixture, TheLaunchGivesEveryFieldItsNewGameValue) {
  struct Row {
    const char *name, *value;
  };
  // Values are compared as text: numbers in printed form, arrays joined with commas. The commas
  // also pin the length, so "0,0,0,0,0" passes only for an array of five.
  const Row rows[] = {
      {"qmGameLevelNum", "1"},
      {"mapAreaNum", "1"},
      {"storeSizeTypNum", "1"},
      {"atelierSizeTypNum", "1"},
      {"atelierWorkLineMaxNum", "1"},
      {"storeClothRackHoldNum", "2"},
      {"storeSundryRackHoldNum", "1"},
      {"atelierClothRackHoldNum", "1"},
      {"atelierSundryRackHoldNum", "1"},
      {"warehouseClothRackHoldNum", "1"},
      {"warehouseSundryRackHoldNum", "1"},
      {"addWarehouseClothRackHoldNum", "1"},
      {"addWarehouseSundryRackHoldNum", "1"},
      {"warehouseHoldNum", "0"},
      {"warehouseAddHoldNum", "0"},
      {"storeClothMannequinTyp", "0"},
      {"qmGameDairyBonusTypNum", "1"},
      {"qmGameDairyBonusLevelNum", "1"},
      {"materialBoxMaxNum", "30"},
      {"materialHoldInfoArray", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"shopItemHoldInfoArray", "0,0,0,0,0,0,0,0,0,0"},
      {"storeMannequinRackInfoArray", "0,0,0,0,0"},
      {"researchClothProgressTyp8_2", "0,0,0,0,0,0,0,0,0,0"},
      {"fashionMagazineItemInfoArray8", "0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"achieveLevelArray", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
      {"achieveProgressNumArray", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"collectionDoneArray2", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"collectionDoneArray3", "0,0,0,0,0,0,0,0,0,0"},
      {"collectionDoneArray4", "0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"collectionDoneArray5", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"isClothDrawClothChangeNum", "10"},
      {"staffLineNum", "1"},
      {"salesShopItemSelect4", "1"},
      {"salesShopItemSelect7", "1"},
      {"dataConnectCheckMaxNum", "3"},
      {"storyEventScreenCheckCount", "1"},
      {"questScreenCheckCount", "1"},
      {"gotoStoreUserMapAreaNum", "1"},
      {"qmGoldNum", "0"},
      {"shopItemTyp", "0"},
      {"shopItemName", ""},
  };
  for (const Row& r : rows) {
    // An unknown name ends the test here, which keeps it apart from a field with a wrong value. A
    // read that yields nothing becomes "?", which no row expects, so it cannot pass.
    ASSERT_TRUE(g().fields->has(r.name)) << r.name;
    EXPECT_EQ(g().fields->get(r.name).value_or("?"), r.value) << r.name;
  }
}
}  // namespace
