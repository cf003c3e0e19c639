// The mystery house's screen: what a paid start counts for the quests, the two-touch opening, the event
// item's special costume after the prize, and a refused prize save that must not strand the screen.
#include "sidegames/mystery_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/mainclip.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

using sidegames::MysteryScreen;

class MysteryScreenTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "en";
    g().tutorialDataInfoArray.assign(40, 1);
    g().shopItemHoldInfoArray = std::vector<int>(8, 0);
    g().clothHoldInfoArray6 = std::vector<int>(90, 0);
    g().clothHoldInfoArray7 = std::vector<int>(20, 0);
    g().qmBroochNum = 100;
    g().qmPassionNum = g().qmLuckNum = g().qmShopPointNum = 100;
    g().qmGoldNum = 100000;
    screen = std::make_unique<MysteryScreen>(g());
    g().menuMC[16] = screen.get();
    g().itemReceivePopUp = [this](game::mainclip&) { screen->itemReceivePopUp(); };
    g().specialClothReceivePopUp = [this](game::mainclip&) { screen->specialClothReceivePopUp(); };
    g().questProgressNumPlus = [this](game::mainclip&, int kind, std::int64_t n) {
      quests.emplace_back(kind, n);
    };
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), 1);
    game::menuProc(g(), 16);
    steps(1);
  }
  void TearDown() override {
    g().menuMC[16] = nullptr;
    g().itemReceivePopUp = nullptr;
    g().specialClothReceivePopUp = nullptr;
    g().questProgressNumPlus = nullptr;
    ScriptedGame::TearDown();
    screen.reset();
  }
  void start(int mode) {
    screen->mcUiclipBtnProc(mode);
    screen->misteryHouseStartCheck();
  }
  // Answers every open request "ok" but the item and cloth saves, which wait for the test.
  void answerWallet() {
    while (!scripted.open.empty() && !isSave(scripted.open.front())) ok();
  }
  bool isSave(std::size_t i) const {
    const std::string e = endpoint(i);
    return e == "func_No22" || e == "func_No3";
  }
  // The first closed object that hides nothing.
  int emptyObject() {
    for (int k = 1; k <= sidegames::mysteryObjectNum; ++k)
      if (screen->solveCheckArray[static_cast<std::size_t>(k - 1)] == 0 && k != screen->eventItemObjectNum &&
          frameOf(k) == 1)
        return k;
    return 0;
  }
  int frameOf(int k) { return screen->object(k).currentFrame(); }
  std::int64_t balance(int mode) {
    const std::int64_t* balances[] = {&g().qmBroochNum, &g().qmPassionNum, &g().qmLuckNum, &g().qmGoldNum,
                                      &g().qmShopPointNum};
    return *balances[mode - 1];
  }
  static constexpr std::int64_t prices[] = {10, 30, 30, 10000, 30};

  std::unique_ptr<MysteryScreen> screen;
  std::vector<std::pair<int, std::int64_t>> quests;
};

TEST_F(MysteryScreenTest, APaidStartCountsForItsQuests) {
  struct Row {
    int mode, quest;
    std::vector<std::pair<int, std::int64_t>> counted;
  };
  const std::vector<Row> rows = {
      {2, 11, {{11, 30}}}, {3, 12, {{12, 30}}}, {2, 12, {}},        {1, 16, {{16, 1}}},
      {4, 16, {{16, 1}}},  {5, 11, {}},         {3, 16, {{16, 1}}},
  };
  for (const Row& r : rows) {
    quests.clear();
    g().questTypNum = r.quest;
    screen->uiChangeProc(0);
    const std::int64_t before = balance(r.mode);
    start(r.mode);
    EXPECT_EQ(before - balance(r.mode), prices[r.mode - 1]) << "mode " << r.mode;
    EXPECT_EQ(quests, r.counted) << "mode " << r.mode << " quest " << r.quest;
    EXPECT_EQ(screen->tryChanceNum, 25);
    // The offer's brooches count for no quest.
    quests.clear();
    screen->mcBroochtryPopupYes();
    EXPECT_TRUE(quests.empty());
  }
}

TEST_F(MysteryScreenTest, TwoTouchesBlinkFirstAndMovingTheBlinkCostsNothing) {
  screen->objectTouchOpthionProc();
  start(4);
  screen->solveCheckArray.assign(41, 0);  // nothing under 7 and 9 for this test
  screen->mcObjectProc(7);
  EXPECT_GE(frameOf(7), 2);
  screen->mcObjectProc(9);
  EXPECT_EQ(frameOf(7), 1);
  EXPECT_GE(frameOf(9), 2);
  EXPECT_EQ(screen->tryChanceNum, 25);
  steps(3);
  screen->mcObjectProc(9);
  EXPECT_EQ(frameOf(9), 12);
  EXPECT_EQ(screen->tryChanceNum, 24);
  // An opened object takes no further taps.
  screen->mcObjectProc(9);
  EXPECT_EQ(screen->tryChanceNum, 24);
  EXPECT_EQ(screen->touchModeNum, 0);
}

// A diamond found bursts at its object's centre: the place plus half the size, each half rounded down.
TEST_F(MysteryScreenTest, TheGainBurstsAtTheOpenedObjectsCentre) {
  struct Row {
    int object;
    double x, y;
  };
  const Row rows[] = {{1, 38, 114},   {3, 253, 22},   {8, 510, 248},
                      {25, 399, 258}, {39, 447, 423}, {41, 655, 421}};
  start(4);
  for (const Row& r : rows) {
    screen->solveCheckArray.assign(41, 0);
    screen->solveCheckArray[static_cast<std::size_t>(r.object - 1)] = 1;
    screen->tryChanceNum = 10;
    screen->foundDiamondNum = 0;
    screen->mcObjectProc(r.object);
    const stage::Clip& effect = screen->board().child("mc_effect");
    EXPECT_EQ(effect.x(), r.x) << r.object;
    EXPECT_EQ(effect.y(), r.y) << r.object;
  }
}

TEST_F(MysteryScreenTest, ARefusedPrizeSaveReturnsToTheChoiceAndKeepsThePrize) {
  start(4);
  answerWallet();
  for (int i = 0; i < 25; ++i) screen->mcObjectProc(emptyObject());
  EXPECT_EQ(screen->isGameMode, 0);
  steps(40);  // the end text plays and hands over
  answerWallet();
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No22");
  error();
  steps(2);
  EXPECT_EQ(screen->currentModeNum, 0);
  EXPECT_TRUE(screen->clip().child("mc_uiclip").visible());
  EXPECT_TRUE(screen->clip().child("btn_map").visible());
  EXPECT_TRUE(screen->clip().child("mc_savefail").visible());
  EXPECT_EQ(popup(), "");
  int held = 0;
  for (int n : g().shopItemHoldInfoArray) held += n;
  EXPECT_EQ(held, 1);  // no diamond: one item, kept
  EXPECT_EQ(g().shopItemSaveTypNum, 0);
  // A later game starts as usual.
  start(4);
  EXPECT_EQ(screen->currentModeNum, 1);
  EXPECT_FALSE(screen->clip().child("mc_savefail").visible());
}

TEST_F(MysteryScreenTest, TheEventItemAwardsASpecialCostumeAfterThePrize) {
  g().eventNum[2] = 1;
  g().clothHoldInfoArray7[0] = 1;
  start(5);
  answerWallet();
  ASSERT_NE(screen->eventItemObjectNum, 0);
  screen->mcObjectProc(screen->eventItemObjectNum);
  EXPECT_EQ(screen->tryChanceNum, 24);
  EXPECT_EQ(screen->foundDiamondNum, 0);
  for (int i = 0; i < 24; ++i) screen->mcObjectProc(emptyObject());
  steps(40);
  answerWallet();
  ok();  // the consolation's save
  EXPECT_EQ(popup(), "mysteryhousereceiveitem");
  EXPECT_TRUE(scripted.open.empty());
  g().messageMC->back(g());
  answerWallet();
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No3");
  const std::string sent = lastField("clothHoldInfoArray7");
  EXPECT_EQ(std::count(sent.begin(), sent.end(), ','), 19);  // all 20 entries
  const int won = g().mysteryHouseReceiveSpecialClothNum;
  EXPECT_TRUE(won >= 2 && won <= 9) << won;
  EXPECT_EQ(g().clothHoldInfoArray7[static_cast<std::size_t>(won - 1)], 1);
  // No new game starts while that save runs: its answer would close the new game's board.
  const std::int64_t points = g().qmShopPointNum;
  screen->misteryHouseStartPopUp();
  EXPECT_EQ(screen->currentModeNum, 0);
  EXPECT_EQ(g().qmShopPointNum, points);
  ok();
  EXPECT_EQ(popup(), "mysteryhousereceivespecialcloth");
  // The back key leaves the special costume's notice open.
  g().messageMC->back(g());
  EXPECT_EQ(popup(), "mysteryhousereceivespecialcloth");
}

TEST_F(MysteryScreenTest, ASpecialCostumeSaveRefusedAfterLeavingLetsTheCostumeGoAndKeepsTheGame) {
  g().eventNum[2] = 1;
  start(5);
  answerWallet();
  screen->mcObjectProc(screen->eventItemObjectNum);
  for (int i = 0; i < 24; ++i) screen->mcObjectProc(emptyObject());
  steps(40);
  answerWallet();
  ok();  // the consolation's save
  ASSERT_EQ(popup(), "mysteryhousereceiveitem");
  g().messageMC->back(g());
  answerWallet();
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No3");
  screen->btnMap();
  ASSERT_EQ(g().gameMenuNum, 1);
  error();
  steps(2);
  EXPECT_EQ(popup(), "");  // no connection error, which would end the game
  EXPECT_EQ(g().isMysteryHouseRewardWaiting, 0);
  EXPECT_EQ(g().dataIsClothHoldTypNum, 0);
  // Its notice was never shown and the server holds no such costume: the device agrees with the server.
  const int won = g().mysteryHouseReceiveSpecialClothNum;
  ASSERT_GE(won, 1);
  EXPECT_EQ(g().clothHoldInfoArray7[static_cast<std::size_t>(won - 1)], 0);
}

TEST_F(MysteryScreenTest, AStartShortOfItsPriceShowsItsShortageAndPaysNothing) {
  struct Row {
    int mode;
    std::int64_t game::mainclip::*balance;
    std::int64_t price;
    const char* shortage;
  };
  const std::vector<Row> rows = {
      {1, &game::mainclip::qmBroochNum, 10, "broochshortage"},
      {2, &game::mainclip::qmPassionNum, 30, "passionshortage"},
      {3, &game::mainclip::qmLuckNum, 30, "luckshortage"},
      {4, &game::mainclip::qmGoldNum, 10000, "goldshortage"},
      {5, &game::mainclip::qmShopPointNum, 30, "shoppointshortage"},
  };
  for (const Row& r : rows) {
    g().*r.balance = r.price - 1;
    screen->mcUiclipBtnProc(r.mode);
    screen->misteryHouseStartPopUp();
    EXPECT_EQ(popup(), r.shortage) << r.mode;
    EXPECT_EQ(g().*r.balance, r.price - 1);
    EXPECT_EQ(screen->currentModeNum, 0);
    EXPECT_EQ(screen->selectModeNum, r.mode);
    game::messageMCClose(g());
  }
  // Brooches that fell short between the confirmation and its yes: the dialog moves on to the shortage.
  g().qmBroochNum = 10;
  screen->mcUiclipBtnProc(1);
  screen->misteryHouseStartPopUp();
  EXPECT_EQ(popup(), "mysteryhousestart");
  g().qmBroochNum = 9;
  screen->misteryHouseStartCheck();
  EXPECT_EQ(popup(), "broochshortage");
  EXPECT_EQ(g().qmBroochNum, 9);
}

}  // namespace
