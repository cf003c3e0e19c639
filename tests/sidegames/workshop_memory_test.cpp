// The memory game on the workshop screen, tapped as a finger would: the viewing and the answer clock, a
// tap that is not taken hiding its button until the next level, a wrong pick revealing the asked symbol and
// ending the game, the next level, the all clear, and the marker a time-out froze parked on the way back to
// the choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "sidegames/workshop_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"

namespace {

using sidegames::WorkshopScreen;
using stage::Clip;

constexpr int second = 24;  // steps

class WorkshopMemoryTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "ko";
    g().tutorialDataInfoArray[25] = 1;
    g().tutorialDataInfoArray[26] = 1;
    screen = std::make_unique<WorkshopScreen>(g());
    g().menuMC[sidegames::workshopMenuNum] = screen.get();
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), 1);
    game::menuProc(g(), sidegames::workshopMenuNum);
    steps(2);
  }
  void TearDown() override {
    g().menuMC[sidegames::workshopMenuNum] = nullptr;
    ScriptedGame::TearDown();
    screen.reset();
  }
  Clip& at(const std::string& path) { return screen->clip().at(path); }
  Clip& button(int k) { return at("mc_selectcardclip.btn_blank" + std::to_string(k)); }
  Clip& view(int p) { return at("mc_viewcardclip.mc_viewcard" + std::to_string(p)); }
  void tap(Clip& c) {
    tapMiddle(c);
    steps(1);
  }
  // Game 1 chosen with these symbols; returns once the answers are asked.
  void startWith(const std::vector<int>& symbols) {
    tap(at("mc_select1"));
    screen->cardViewMemoryNumArray = symbols;
    for (int i = 0; i < 5 * second && !at("mc_selectcardclip").visible(); ++i) steps(1);
    ASSERT_TRUE(at("mc_selectcardclip").visible());
  }
  // A pick, and the time for the picked card to be judged.
  void pick(int k) {
    tap(button(k));
    steps(16);
  }
  std::unique_ptr<WorkshopScreen> screen;
};

TEST_F(WorkshopMemoryTest, AnswerClockShowsEachSecondThenZeroAndEndsOnTheNextTick) {
  startWith({4, 5, 6});
  // Three cards: nine seconds to answer.
  std::vector<std::string> shown{at("mc_timerbar").currentLabel().empty()
                                     ? std::to_string(at("mc_timerbar").currentFrame())
                                     : at("mc_timerbar").currentLabel()};
  for (int s = 0; s < 9; ++s) {
    steps(second);
    Clip& bar = at("mc_timerbar");
    shown.push_back(bar.frameLabel() == "zero" ? "zero" : std::to_string(bar.currentFrame()));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "zero"}));
  EXPECT_EQ(g().isMessageNum, 0);
  steps(second);
  EXPECT_EQ(popup(), "workshopend");
  EXPECT_EQ(screen->isGameNum, 0);
  EXPECT_EQ(screen->pierreWorkShopRewardItemTyp, 1);
  EXPECT_EQ(screen->pierreWorkShopRewardItemNum, 1);
}

// Every tap hides its button: one that comes while a pick is judged, or during the level-clear effect, is
// not taken, and its symbol stays hidden until the next level deals its cards.
TEST_F(WorkshopMemoryTest, ATapThatIsNotTakenHidesItsButtonUntilTheNextLevel) {
  startWith({1, 2, 3});
  tap(button(1));
  EXPECT_FALSE(button(1).visible());
  tap(button(4));  // the first pick is still being judged
  EXPECT_FALSE(button(4).visible());
  EXPECT_EQ(screen->cardSelectNum, 1);
  steps(16);
  EXPECT_EQ(screen->cardSelectCountNum, 2);
  EXPECT_TRUE(button(1).visible()) << "the last pick's button comes back for the next position";
  EXPECT_FALSE(button(4).visible()) << "a tap that was not taken keeps its button hidden";
  pick(2);
  EXPECT_EQ(screen->cardAnswerNum, 2);
  pick(3);
  EXPECT_EQ(screen->cardAnswerNum, 3);
  ASSERT_GT(at("mc_cleareffect").currentFrame(), 1);
  tap(button(5));  // during the level-clear effect
  EXPECT_FALSE(button(5).visible());
  EXPECT_EQ(screen->cardSelectNum, 3);
  for (int i = 0; i < second && screen->cardViewMaxCount == 3; ++i) steps(1);
  ASSERT_EQ(screen->cardViewMaxCount, 4);
  for (int k = 1; k <= sidegames::memorySymbolNum; ++k)
    EXPECT_TRUE(button(k).visible()) << "the next level shows every symbol again: " << k;
}

TEST_F(WorkshopMemoryTest, AWrongPickShowsTheAskedSymbolAndEndsWithTheLevelsReward) {
  startWith({7, 7, 2});
  pick(7);
  pick(7);  // a symbol may be asked twice in a row, and its button is there again
  EXPECT_EQ(screen->cardAnswerNum, 2);
  const int barFrame = at("mc_timerbar").currentFrame();
  tap(button(9));
  steps(15);
  EXPECT_EQ(view(3).currentFrame(), 11);
  EXPECT_EQ(view(3).child("mc_object").currentLabel(), "m2");
  EXPECT_EQ(at("mc_answereffect").currentLabel(), "no");
  steps(2 * second);
  EXPECT_EQ(at("mc_timerbar").currentFrame(), barFrame) << "the clock stopped at the slip";
  EXPECT_EQ(popup(), "workshopend");
  EXPECT_EQ(screen->pierreWorkShopRewardItemNum, 1);
  EXPECT_EQ(at("mc_answereffect").x(), -100);
}

TEST_F(WorkshopMemoryTest, AClearedLevelDealsOneCardMore) {
  startWith({1, 2, 3});
  pick(1);
  pick(2);
  pick(3);
  steps(20);
  EXPECT_EQ(screen->cardViewMaxCount, 4);
  EXPECT_EQ(screen->cardViewMemoryNumArray.size(), 4u);
  EXPECT_FALSE(at("mc_selectcardclip").visible());
  EXPECT_FALSE(at("mc_timerbar").visible());
  for (int p = 1; p <= sidegames::memoryCardMaxNum; ++p) {
    EXPECT_EQ(view(p).visible(), p <= 4) << p;
    EXPECT_FALSE(at("mc_selectviewcardclip.mc_viewcard" + std::to_string(p)).visible()) << p;
  }
  for (int k = 1; k <= sidegames::memorySymbolNum; ++k) EXPECT_TRUE(button(k).visible()) << k;
  for (int i = 0; i < 6 * second && !at("mc_selectcardclip").visible(); ++i) steps(1);
  EXPECT_EQ(at("mc_timerbar").currentFrame(), 12);
}

TEST_F(WorkshopMemoryTest, ClearingTheLastLevelIsAnAllClear) {
  startWith({1, 2, 3});
  screen->cardViewMaxCount = sidegames::memoryCardMaxNum;
  screen->cardViewTimerRemove();
  screen->cardGameTimerRemove();
  screen->gameLeveSet(1);
  EXPECT_EQ(popup(), "workshopend");
  EXPECT_EQ(screen->isAllClearNum, 1);
  EXPECT_EQ(screen->pierreWorkShopRewardItemTyp, 4);
  EXPECT_EQ(screen->pierreWorkShopRewardItemNum, 30);
  EXPECT_GT(g().messageMC->clip().child("mc_sucess27").currentFrame(), 1);
  tap(g().messageMC->clip().child("btn_yes27"));
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(screen->isAllClearNum, 0);
  EXPECT_EQ(screen->gameModeNum, 0);
  for (const char* c : {"mc_select1", "mc_select2", "btn_map"}) EXPECT_TRUE(at(c).visible()) << c;
}

// The clock running out while the marker shows stops it where it stands; the way back to the choice puts it
// out of view again.
TEST_F(WorkshopMemoryTest, TheMarkerATimeOutFroze) {
  startWith({1, 2, 3});
  tap(button(1));
  steps(15);
  Clip& marker = at("mc_answereffect");
  ASSERT_EQ(marker.currentLabel(), "ok");
  screen->cardGameTimerEnd();  // what the clock's last tick does
  const int frozen = marker.currentFrame();
  const double x = marker.x();
  steps(second);
  EXPECT_EQ(marker.currentFrame(), frozen);
  EXPECT_EQ(marker.x(), x);
  EXPECT_EQ(popup(), "workshopend");
  tap(g().messageMC->clip().child("btn_yes27"));
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(marker.x(), -100);
  EXPECT_EQ(marker.y(), -100);
  EXPECT_EQ(marker.currentFrame(), 1);
}

TEST_F(WorkshopMemoryTest, TheBackKeyWaitsDuringAGameAndLeavesFromTheChoice) {
  startWith({1, 2, 3});
  game::_onKeyDown(g(), game::Key::Back);
  steps(2);
  EXPECT_EQ(g().gameMenuNum, sidegames::workshopMenuNum);
  EXPECT_EQ(screen->gameModeNum, 1);
  screen->cardGameTimerEnd();
  EXPECT_EQ(popup(), "workshopend");
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(popup(), "");
  EXPECT_TRUE(at("btn_map").visible());
  EXPECT_FALSE(g().mc_topui->child("mc_plus2").visible());
  game::_onKeyDown(g(), game::Key::Back);
  steps(2);
  EXPECT_EQ(g().gameMenuNum, 1);
  EXPECT_TRUE(g().mc_topui->child("mc_plus2").visible());
}

}  // namespace
