// The workshop's opening: which tutorial it offers by the flags of 26 and 27, the top bar's "+" hidden
// while it shows, and a fresh screen however the last stay ended.
#include "sidegames/workshop_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/mainclip.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

using sidegames::WorkshopScreen;

class WorkshopScreenTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "en";
    screen = std::make_unique<WorkshopScreen>(g());
    g().menuMC[sidegames::workshopMenuNum] = screen.get();
    // Stands in for the real tutorial: it records the number asked for and switches tutorial mode
    // on, which a test must switch off again before the next opening.
    g().tutoMCOpen = [this](game::mainclip& game, int n) {
      opened.push_back(n);
      game.isTutorialModeNum = 1;
    };
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), 1);
  }
  void TearDown() override {
    // The slot is emptied before the base teardown, and the screen is destroyed last, so the game
    // never holds a pointer to a dead screen.
    g().menuMC[sidegames::workshopMenuNum] = nullptr;
    g().tutoMCOpen = nullptr;
    ScriptedGame::TearDown();
    screen.reset();
  }
  void openWorkshop() {
    game::menuProc(g(), sidegames::workshopMenuNum);
    steps(2);
  }
  std::unique_ptr<WorkshopScreen> screen;
  std::vector<int> opened;
};

TEST_F(WorkshopScreenTest, OffersAtMostOneTutorialByTheFlags) {
  struct Case {
    int done26, done27, tutorialMode;
    std::vector<int> opened;
  };
  // Tutorial 26 comes first: with neither done, just 26 opens, and 27 waits until 26 is done. A
  // tutorial already running suppresses both.
  const Case cases[] = {
      {0, 0, 0, {26}}, {1, 0, 0, {27}}, {0, 1, 0, {26}}, {1, 1, 0, {}}, {0, 0, 1, {}},
  };
  for (const Case& c : cases) {
    g().tutorialDataInfoArray[25] = c.done26;
    g().tutorialDataInfoArray[26] = c.done27;
    g().isTutorialModeNum = c.tutorialMode;
    opened.clear();
    openWorkshop();
    EXPECT_EQ(opened, c.opened) << c.done26 << c.done27 << c.tutorialMode;
    g().isTutorialModeNum = 0;
    // Back to menu 1, so that the next case enters the workshop anew.
    game::menuProc(g(), 1);
  }
}

TEST_F(WorkshopScreenTest, OpensFreshInThePlayersLanguageWithTheTopBarsPlusAway) {
  // Both tutorials count as done, so none opens over the screen.
  g().tutorialDataInfoArray[25] = g().tutorialDataInfoArray[26] = 1;
  openWorkshop();
  EXPECT_EQ(screen->clip().at("mc_select1.mc_textclip").currentFrame(), 2);
  EXPECT_FALSE(g().mc_topui->child("mc_plus2").visible());
  // A game ended at its reward, and the player left from the choice.
  screen->mcSelectProc(1);
  // Ends the game directly, without waiting for the clock. The back call then closes the reward
  // notice, and btnMap leaves from the choice.
  screen->cardGameTimerEnd();
  steps(30);
  g().messageMC->back(g());
  screen->btnMap();
  EXPECT_TRUE(g().mc_topui->child("mc_plus2").visible());
  g().gameLanguage = "ko";
  openWorkshop();
  // Frame 1 is the Korean text and frame 2 the English, so the language is read again at each
  // opening.
  EXPECT_EQ(screen->clip().at("mc_select1.mc_textclip").currentFrame(), 1);
  EXPECT_EQ(screen->cardViewMaxCount, 0);
  EXPECT_EQ(screen->isGameNum, 0);
  EXPECT_TRUE(screen->cardViewMemoryNumArray.empty());
  for (const char* c : {"mc_viewcardclip", "mc_selectcardclip", "mc_timerbar"})
    EXPECT_FALSE(screen->clip().child(c).visible()) << c;
}

}  // namespace
