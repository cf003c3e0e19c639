// The business day's scenes and clock: mounting and switching (with the tutorials a scene offers), the
// customer calls of a day, the pause and its lifting, the clock's end, and what every dismount leaves.
#include "day/day_clock.h"

#include <gtest/gtest.h>

#include "day/day_scenes.h"
#include "game/popup.h"
#include "game/shell.h"
#include "stage/stage.h"
#include "support/day_timers.h"
#include "support/game_fixture.h"
#include "widgets/day_scene.h"

namespace {

class DayClockTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    timers.install(g(), app->stage);
    // A player who holds no boost item: the preparation has unchosen all four, so the day is 270 ticks.
    for (int k = 4; k <= 7; ++k) g().salesShopItemSelect[static_cast<std::size_t>(k)] = 0;
    g().costomerAppearSet = [this](game::mainclip&) { ++calls; };
    g().tutoMCOpen = [this](game::mainclip&, int k) { tutorials.push_back(k); };
  }
  void TearDown() override {
    timers.remove();  // timers go before the stage they run on
    GameFixture::TearDown();
  }
  stage::Clip& scene(int n) { return widgets::dayScene(g(), n)->clip(); }
  bool holderShown(int n) { return g().mc_storeloadclip[static_cast<std::size_t>(n)]->visible(); }

  stage::Timer* clock() { return g().salesStoreProgressTimer; }
  stage::Timer* truck() { return g().warehouseDeliveryProgressTimer; }

  testing_support::DayTimers timers;
  int calls = 0;
  std::vector<int> tutorials;
};

TEST_F(DayClockTest, TheMountShowsTheFloorAndEachSceneOffersAtMostOneTutorial) {
  day::salesMenuMCOpen(g());
  EXPECT_EQ(g().mapStoreMenuNum, 21);
  EXPECT_TRUE(holderShown(21));
  EXPECT_FALSE(holderShown(22));
  EXPECT_EQ(g().menuMC[1]->clip().parent(), nullptr);
  EXPECT_FALSE(g().mc_topui->child("mc_plus2").visible());
  EXPECT_TRUE(scene(22).child("mc_menuclip17").visible());
  EXPECT_FALSE(scene(23).at("mc_salestimer.mc_closetext").visible());
  // A new player: the floor's set-up offers its mission's tutorial, the floor shown none of the day's own.
  EXPECT_EQ(tutorials, std::vector<int>{29});

  struct Row {
    int scene;
    std::vector<int> done;
    int expected;  // 0: none
  };
  const Row rows[] = {
      {22, {}, 20},      {22, {20}, 0},  // without the first day only 20 can open
      {22, {2, 20}, 21}, {22, {2, 20, 21, 23}, 24},
      {23, {2}, 25},     {23, {}, 0},
      {24, {}, 0},       {24, {2}, 0},
  };
  for (const Row& r : rows) {
    std::fill(g().tutorialDataInfoArray.begin(), g().tutorialDataInfoArray.end(), 0);
    for (int k : r.done) g().tutorialDataInfoArray[static_cast<std::size_t>(k - 1)] = 1;
    tutorials.clear();
    day::salesMenuMCMove(g(), r.scene);
    EXPECT_EQ(g().mapStoreMenuNum, r.scene);
    EXPECT_TRUE(holderShown(r.scene));
    EXPECT_EQ(tutorials, r.expected ? std::vector<int>{r.expected} : std::vector<int>{}) << r.scene;
  }
}

TEST_F(DayClockTest, ASideMenuSlidesAndOpensItsMenuOverTheDay) {
  day::salesMenuMCOpen(g());
  day::salesMenuMCMove(g(), 23);
  const stage::Rect r = scene(23).child("mc_menuclip5").stageBounds();
  const stage::Point p{r.x + r.w / 2, r.y + r.h / 3};
  app->stage.pointerDown(p);
  app->stage.pointerUp(p);
  steps(12);
  EXPECT_EQ(g().gameMenuNum, 5);
  EXPECT_EQ(log.back(), "open 5");
  EXPECT_EQ(g().mapStoreMenuNum, 23);  // the day stays under it
}

TEST_F(DayClockTest, ADayCallsItsFirstCustomerAtTheStartAndThenEveryInterval) {
  struct Row {
    int length, interval, calls;
  };
  const Row rows[] = {{270, 16, 17}, {270, 15, 19}, {270, 8, 34}, {390, 8, 49}};
  day::salesMenuMCOpen(g());
  for (const Row& r : rows) {
    calls = 0;
    g().currentSalesStoreTimerMaxCount = r.length;
    g().customerIntervalNum = r.interval;
    g().customerIntervalCount = 0;
    day::salesTimerStart(g());
    EXPECT_EQ(calls, 1);
    int ticks = 0;
    while (g().isSalesStoreNum == 1 && ticks < 1000) day::salesStoreProgressTimerHandler(g()), ++ticks;
    EXPECT_EQ(ticks, r.length);
    EXPECT_EQ(calls, r.calls) << r.length << " at " << r.interval;
  }
}

TEST_F(DayClockTest, APauseKeepsTheClockWhereItWasAndTheResumeGoesOnFromThere) {
  day::salesMenuMCOpen(g());
  g().customerIntervalNum = 16;
  day::salesTimerStart(g());
  truck()->start();
  for (int k = 0; k < 5; ++k) day::salesStoreProgressTimerHandler(g());
  ASSERT_TRUE(day::salesDayPausable(g()));
  day::salesDevicePause(g());
  EXPECT_EQ(g().salesTimerMode, 0);
  EXPECT_FALSE(clock()->running());
  EXPECT_FALSE(truck()->running());
  EXPECT_EQ(scene(24).child("mc_mat_pause").x(), 0);
  EXPECT_FALSE(day::salesDayPausable(g()));  // no second pause over the first
  const double angle = g().tempRotate;
  g().salesTimerMode = 1;
  day::salesTimerPauseProc(g(), 1);
  EXPECT_TRUE(clock()->running());
  EXPECT_TRUE(truck()->running());
  EXPECT_EQ(scene(24).child("mc_mat_pause").x(), -1500);
  EXPECT_EQ(g().salesStoreTimerCountNum, 265);
  EXPECT_EQ(g().customerIntervalCount, 5);
  EXPECT_EQ(g().tempRotate, angle);
}

TEST_F(DayClockTest, AResumeBeforeTheStartLiftsTheMatButLeavesTheClockWaiting) {
  day::salesMenuMCOpen(g());
  day::salesDevicePause(g());
  g().salesTimerMode = g().isSalesStoreNum == 1 ? 1 : 0;
  day::salesTimerPauseProc(g(), 1);
  EXPECT_EQ(g().salesTimerMode, 0);
  EXPECT_FALSE(clock()->running());
  EXPECT_EQ(scene(21 + 1).child("mc_mat_pause").x(), -1500);
}

TEST_F(DayClockTest, TheEndClosesTheShopAndTheButtonsTurnOnceNobodyIsInside) {
  bool empty = false;
  g().salesStoreCustomerEmpty = [&empty](game::mainclip&) { return empty; };
  g().warehouseHoldNum = 1;
  day::salesMenuMCOpen(g());
  g().currentSalesStoreTimerMaxCount = 3;
  day::salesTimerStart(g());
  for (int k = 0; k < 3; ++k) day::salesStoreProgressTimerHandler(g());
  EXPECT_EQ(g().isSalesStoreNum, 0);
  EXPECT_FALSE(scene(22).child("mc_menuclip3").visible());
  EXPECT_TRUE(scene(22).at("mc_salestimer.mc_closetext").visible());
  EXPECT_EQ(scene(22).at("mc_salestimer.mc_clockhand").rotation(), 0);
  EXPECT_TRUE(scene(23).at("mc_warehouseclip.mc_closetext").visible());
  EXPECT_FALSE(scene(24).at("mc_warehouseclip.mc_closetext").visible());  // not owned
  EXPECT_EQ(scene(22).child("btn_move1").currentFrame(), 1);              // a customer is still inside
  // The last one leaves while the question to leave is open: it closes, the buttons turn.
  game::messageMCOpen(g(), "salesend");
  empty = true;
  day::salesCloseButtonsOn(g());
  EXPECT_EQ(g().isMessageNum, 0);
  for (int n = 22; n <= 24; ++n) EXPECT_EQ(scene(n).child("btn_move1").currentFrame(), 2);
  // An empty shop at the end turns them at once.
  day::salesMenuMCClose(g());
  day::salesMenuMCOpen(g());
  EXPECT_EQ(scene(22).child("btn_move1").currentFrame(), 1);
  g().currentSalesStoreTimerMaxCount = 1;
  day::salesTimerStart(g());
  day::salesStoreProgressTimerHandler(g());
  EXPECT_EQ(scene(23).child("btn_move1").currentFrame(), 2);
}

TEST_F(DayClockTest, EveryDismountClearsTheDayAndLiftsAPause) {
  g().salesShopItemSelect[5] = 1;
  day::salesMenuMCOpen(g());
  day::salesTimerStart(g());
  truck()->start();
  g().salesStoreClothAmount = 900;
  g().salesStoreExpNum = 40;
  g().isSalesPromotionNum[2] = 1;
  g().salesShopItemNum[3] = 4;
  g().salesShopItemNum[8] = 2;
  g().currentSalesStoreTimerMaxCount = 390;
  day::salesDevicePause(g());
  day::salesMenuMCClose(g());
  EXPECT_EQ(g().isSalesStoreNum, 0);
  EXPECT_EQ(g().currentSalesStoreTimerMaxCount, 270);
  EXPECT_EQ(g().salesStoreClothAmount, 0);
  EXPECT_EQ(g().salesStoreExpNum, 0);
  EXPECT_EQ(g().isSalesPromotionNum[2], 0);
  EXPECT_EQ(g().salesShopItemNum[3], 0);
  EXPECT_EQ(g().salesShopItemNum[8], 2);     // not a day copy of its own
  EXPECT_EQ(g().salesShopItemSelect[5], 1);  // the player's choice stays
  EXPECT_EQ(g().mapStoreMenuNum, 1);
  EXPECT_EQ(g().gameMenuNum, 1);
  EXPECT_TRUE(attached(1));
  EXPECT_TRUE(g().mc_topui->child("mc_plus4").visible());
  EXPECT_FALSE(clock()->running());
  EXPECT_TRUE(truck()->running());  // the truck goes on
  EXPECT_EQ(g().isSalesPauseNum, 0);
  EXPECT_EQ(scene(22).child("mc_mat_pause").x(), -1500);
  EXPECT_EQ(scene(22).parent(), nullptr);
}

}  // namespace
