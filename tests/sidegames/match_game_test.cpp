// The workshop's pairs game: the levels' pairs, seconds and card places, the deal, the fronts shown
// through the countdown, turning and judging two cards, the clear, the all clear, the time-up and the
// reset on the way back to the choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "game/popup.h"
#include "sidegames/workshop_screen.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

constexpr int countdownFrames = 86;  // the fronts show this long before a level's clock starts
constexpr int turnFrames = 21;       // a tapped card comes to rest face up
constexpr int noRunFrames = 41;      // the wrong pair's run, from the judgement to its end

class MatchGameTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().tutorialDataInfoArray = std::vector<int>(40, 1);
    workshop = std::make_unique<sidegames::WorkshopScreen>(g());
    g().menuMC[13] = workshop.get();
    workshop->open(g());
  }
  void TearDown() override {
    g().menuMC[13] = nullptr;
    ScriptedGame::TearDown();
    workshop.reset();
  }
  Clip& card(int k) { return workshop->matchCard(k); }
  Clip& marker(int k) { return card(k).child("mc_oknoclip"); }
  int cards() const { return 2 * workshop->matchCardSetViewMaxNum; }
  // The other card of k's pair, and a card that is not of it.
  int mate(int k) {
    for (int o = 1; o <= cards(); ++o)
      if (o != k && workshop->matchCardSymbol(o) == workshop->matchCardSymbol(k)) return o;
    return 0;
  }
  int stranger(int k) {
    for (int o = 1; o <= cards(); ++o)
      if (workshop->matchCardSymbol(o) != workshop->matchCardSymbol(k)) return o;
    return 0;
  }
  // From the choice to the first level's play, its countdown over.
  void startGame() {
    workshop->mcSelectProc(2);
    steps(countdownFrames + 1);
  }
  // Finds every pair of the running level, card 1's pair first, and lets the clear effect bring the next.
  void clearLevel() {
    std::vector<bool> done(static_cast<std::size_t>(cards() + 1), false);
    for (int k = 1; k <= cards(); ++k) {
      if (done[static_cast<std::size_t>(k)]) continue;
      const int m = mate(k);
      done[static_cast<std::size_t>(k)] = done[static_cast<std::size_t>(m)] = true;
      workshop->mcMatchcardProc(k);
      workshop->mcMatchcardProc(m);
      steps(turnFrames + 22);  // turned, judged, and the "ok" run ended
    }
    steps(16);  // the clear effect brings the next level
  }
  std::unique_ptr<sidegames::WorkshopScreen> workshop;
};

struct LevelRow {
  int level, pairs, seconds;
  double firstX, firstY, lastX, lastY;
};

TEST_F(MatchGameTest, EachLevelDealsItsPairsOnItsPlaces) {
  const LevelRow rows[] = {
      // level pairs seconds  card 1     card 2p
      {1, 4, 12, 289, 161, 463, 234},  {2, 5, 24, 258, 161, 489, 234}, {3, 6, 36, 232, 161, 521, 234},
      {4, 8, 35, 175, 161, 579, 234},  {5, 9, 40, 232, 130, 521, 276}, {6, 12, 45, 175, 130, 579, 276},
      {7, 15, 50, 116, 130, 636, 276},
  };
  workshop->isGameNum = 1;
  workshop->gameModeNum = 2;
  for (const LevelRow& r : rows) {
    SCOPED_TRACE(r.level);
    workshop->matchBoardClear();
    workshop->matchCardGameLevelNum = r.level - 1;
    workshop->matchCardGameLevelSet();
    EXPECT_EQ(workshop->matchCardSetViewMaxNum, r.pairs);
    EXPECT_EQ(workshop->cardGameTimerCountNum, r.seconds);
    EXPECT_EQ(card(1).x(), r.firstX);
    EXPECT_EQ(card(1).y(), r.firstY);
    EXPECT_EQ(card(2 * r.pairs).x(), r.lastX);
    EXPECT_EQ(card(2 * r.pairs).y(), r.lastY);
    if (r.pairs < 15) {
      EXPECT_EQ(card(2 * r.pairs + 1).x(), -300);
    }
    // The places run row by row: the second row starts under the first.
    const int columns = 2 * r.pairs / (r.level >= 5 ? 3 : 2);
    EXPECT_EQ(card(columns + 1).x(), r.firstX);
    EXPECT_GT(card(columns + 1).y(), r.firstY);
    // Every symbol 1..p once in each half of the cards, and the level's lists used up.
    std::vector<int> all(static_cast<std::size_t>(r.pairs));
    std::iota(all.begin(), all.end(), 1);
    for (const auto* deal : {&workshop->matchGameArray, &workshop->matchGameArray_1}) {
      std::vector<int> sorted = *deal;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, all);
    }
    const auto row = static_cast<std::size_t>(r.level - 1);
    EXPECT_TRUE(workshop->matchGameDupArray[row].empty());
    EXPECT_TRUE(workshop->matchGameDupArray_1[row].empty());
    EXPECT_EQ(card(1).currentFrame(), 2);  // the fronts turn up
  }
}

TEST_F(MatchGameTest, TheFrontsShowThroughTheCountdownAndTheClockStartsAfterIt) {
  workshop->mcSelectProc(2);
  EXPECT_EQ(workshop->matchCardGameLevelNum, 1);
  steps(turnFrames + 2);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(card(k).currentFrame(), 21) << k;
    EXPECT_EQ(card(k).child("mc_object").currentLabel(), "m" + std::to_string(workshop->matchCardSymbol(k)));
  }
  workshop->mcMatchcardProc(1);  // face up: not taken
  EXPECT_EQ(workshop->matchCardTouchNum, 0);
  steps(30);
  EXPECT_EQ(workshop->cardGameTimerCountNum, 12);  // no time counts while the fronts show
  EXPECT_TRUE(workshop->clip().child("mc_matchgamecountclip").isPlaying());
  steps(countdownFrames - turnFrames - 30);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(card(k).currentFrame(), 1) << k;
    EXPECT_EQ(card(k).child("mc_object").currentFrame(), 1) << k;
  }
  EXPECT_TRUE(workshop->clip().child("mc_timerbar").visible());
  EXPECT_EQ(workshop->clip().child("mc_timerbar").currentFrame(), 12);
  steps(25);
  EXPECT_EQ(workshop->cardGameTimerCountNum, 11);
}

TEST_F(MatchGameTest, AWrongPairTurnsBackAndAFoundPairStaysUp) {
  startGame();
  const int other = stranger(1);
  workshop->mcMatchcardProc(1);
  workshop->mcMatchcardProc(other);
  EXPECT_EQ(workshop->isClickNum, 1);
  const int third = other == 2 ? 3 : 2;
  workshop->mcMatchcardProc(third);  // two are turned already
  EXPECT_EQ(card(third).currentFrame(), 1);
  steps(turnFrames);
  EXPECT_EQ(marker(1).currentLabel(), "no");
  EXPECT_EQ(workshop->clip().child("mc_matchcardoknoclip").currentLabel(), "no");
  EXPECT_EQ(workshop->matchCardAnswerNum, 0);
  workshop->mcMatchcardProc(third);  // still judging
  EXPECT_EQ(card(third).currentFrame(), 1);
  steps(noRunFrames);
  for (int k : {1, other}) {
    EXPECT_EQ(card(k).currentFrame(), 1) << k;
    EXPECT_EQ(marker(k).currentFrame(), 1) << k;
  }
  EXPECT_EQ(workshop->isClickNum, 0);
  EXPECT_EQ(workshop->isGameNum, 1);  // a wrong pair only costs time

  // The second card may be tapped while the first still turns: the pair is judged once.
  const int m = mate(1);
  workshop->mcMatchcardProc(1);
  steps(3);
  workshop->mcMatchcardProc(m);
  steps(turnFrames);
  EXPECT_EQ(workshop->matchCardAnswerNum, 1);
  EXPECT_EQ(marker(m).currentLabel(), "ok");
  steps(30);
  EXPECT_EQ(card(1).currentFrame(), 21);
  EXPECT_EQ(card(m).currentFrame(), 21);
  EXPECT_EQ(workshop->isClickNum, 0);
  workshop->mcMatchcardProc(1);  // a found card is not taken again
  EXPECT_EQ(workshop->matchCardTouchNum, 0);
}

// A found pair frees taps before its run ends; a card picked meanwhile keeps its look, and the pair's
// marks still go.
TEST_F(MatchGameTest, AFoundPairsMarksGoEvenWhenTheNextPickHasBegun) {
  startGame();
  const int m = mate(1);
  workshop->mcMatchcardProc(1);
  workshop->mcMatchcardProc(m);
  steps(turnFrames + 10);  // judged, and the marks' "ok" has freed taps
  ASSERT_EQ(workshop->isClickNum, 0);
  const int next = stranger(1);
  workshop->mcMatchcardProc(next);
  EXPECT_EQ(workshop->matchCardClipNum1, next);
  steps(12);  // the run's "ok" ends
  EXPECT_EQ(marker(1).currentFrame(), 1);
  EXPECT_EQ(marker(m).currentFrame(), 1);
  EXPECT_EQ(workshop->matchCardTouchNum, 1);
  EXPECT_GT(card(next).currentFrame(), 1);
}

TEST_F(MatchGameTest, ClearingTheSeventhLevelEndsInTheAllClear) {
  startGame();
  for (int level = 1; level <= 7; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(workshop->matchCardGameLevelNum, level);
    clearLevel();
    if (level < 7) {
      EXPECT_EQ(workshop->matchCardGameLevelNum, level + 1);
      EXPECT_EQ(card(1).x(), workshop->matchCardXPosArray[static_cast<std::size_t>(level)][0]);
      steps(countdownFrames + 1);
    }
  }
  EXPECT_EQ(workshop->matchCardGameLevelNum, 8);
  EXPECT_EQ(workshop->isAllClearNum, 1);
  EXPECT_EQ(popup(), "workshopend");
  EXPECT_EQ(g().qmShopPointNum, 30);
}

TEST_F(MatchGameTest, TimeUpEndsTheGameAtItsLevelAndAPairStillTurningIsNotJudged) {
  const auto gold = g().qmGoldNum;
  startGame();
  steps(12 * 24 + 8);  // "zero" shows; the tick that ends the game comes before the pair is judged
  ASSERT_EQ(workshop->isGameNum, 1);
  const int m = mate(1);
  workshop->mcMatchcardProc(1);
  workshop->mcMatchcardProc(m);
  steps(turnFrames + 24);
  EXPECT_EQ(workshop->isGameNum, 0);
  EXPECT_EQ(workshop->matchCardGameLevelNum, 1);
  EXPECT_EQ(workshop->matchCardAnswerNum, 0);
  EXPECT_EQ(marker(1).currentFrame(), 1);
  EXPECT_EQ(popup(), "workshopend");
  EXPECT_EQ(g().qmGoldNum, gold + 1);
}

TEST_F(MatchGameTest, TheWayBackToTheChoiceResetsTheGame) {
  startGame();
  clearLevel();
  workshop->gameSelectMenuSet(2);
  for (int k = 1; k <= 30; ++k) {
    EXPECT_EQ(card(k).x(), -300) << k;
    EXPECT_EQ(card(k).y(), -100) << k;
    EXPECT_EQ(card(k).currentFrame(), 1) << k;
  }
  EXPECT_EQ(workshop->matchCardGameLevelNum, 0);
  EXPECT_TRUE(workshop->matchGameArray.empty());
  for (int level = 1; level <= 7; ++level)
    EXPECT_EQ(static_cast<int>(workshop->matchGameDupArray[static_cast<std::size_t>(level - 1)].size()),
              sidegames::matchLevelPairs(level));
  EXPECT_EQ(workshop->clip().child("mc_matchgamecountclip").currentFrame(), 1);
  // And another game starts from its first level.
  workshop->mcSelectProc(2);
  EXPECT_EQ(workshop->matchCardGameLevelNum, 1);
  EXPECT_EQ(workshop->cardGameTimerCountNum, 12);
}

}  // namespace
