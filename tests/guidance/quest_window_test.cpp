// The quest window: the offer's pages with its buttons on the last one, the progress page with its count,
// the reward page that shows the goal, giving up through its confirmation, and the back key on each page.
#include "guidance/quest_window.h"

#include <gtest/gtest.h>

#include <string>

#include "guidance/quest.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

using stage::Clip;

class QuestWindowTest : public testing_support::ScriptedGame {
 protected:
  Clip& window() { return g().questMC->clip(); }
  Clip& at(const std::string& path) { return window().at(path); }
  // Runs two steps after the tap, so the checks that follow read the state the button has led to.
  void tap(const std::string& path) {
    tapMiddle(at(path));
    steps(2);
  }
  // Level and language are set before the quest appears: the goal texts checked below are the
  // English ones, and the tests pass levels of their own.
  void offer(int kind, int level) {
    g().qmGameLevelNum = level;
    g().gameLanguage = "en";
    guidance::questAppearProc(g(), kind);
    steps(2);
  }
};

TEST_F(QuestWindowTest, TheOfferShowsItsAnswerOnlyOnTheLastPageAndTheBackKeyWaits) {
  offer(7, 15);
  EXPECT_EQ(window().currentLabel(), "quest");
  for (int page = 1; page <= 3; ++page) {
    const bool last = page == 3;
    EXPECT_EQ(at("btn_next").visible(), !last) << page;
    EXPECT_EQ(at("btn_conduct").visible(), last) << page;
    EXPECT_EQ(at("btn_noconduct").visible(), last) << page;
    EXPECT_EQ(at("mc_rewardclip").visible(), last) << page;
    // The back key is taken (true) but the label stays "quest", so an offer can be left only by
    // one of its buttons. This is tried on the last page too.
    EXPECT_TRUE(g().questMC->back(g()));
    EXPECT_EQ(window().currentLabel(), "quest");
    // Page 3 is not tapped away, so the loop ends with the goal, the reward and the two answers
    // still on show for the checks below.
    if (!last) tap("btn_next");
  }
  EXPECT_EQ(at("txt_name").text(), "Decorate the entire store floor in Tropical style!");
  EXPECT_EQ(at("btn_noconduct.txt_name").text(), "It's okay!");
  EXPECT_EQ(at("mc_rewardclip.mc_rewardtyp.mc_icon").currentFrame(), 4);
  EXPECT_EQ(at("mc_rewardclip.txt_rewardnum").text(), "500");
  tap("btn_conduct");
  EXPECT_EQ(g().isQuestModeNum, 0);
  EXPECT_EQ(g().questScreenCheckCount, 1);
  EXPECT_EQ(endpoint(scripted.sent.size() - 1), "func_No31");
}

TEST_F(QuestWindowTest, TheProgressPageCountsAndGivingUpAsksFirst) {
  offer(1, 5);
  guidance::questAcceptProc(g(), 1);
  guidance::questMCClose(g());
  // The count is set before the page opens, and opening writes it into the text as "12 / 30".
  g().questProgressNum = 12;
  guidance::questMCOpen(g(), "questcheck");
  EXPECT_EQ(at("txt_num2").text(), "12 / 30");
  EXPECT_EQ(at("txt_name2").text(), "Sell 30 outfits!");
  EXPECT_EQ(at("btn_cancel.mc_textclip").currentFrame(), 2);
  tap("btn_cancel");
  EXPECT_EQ(window().currentLabel(), "questcancel");
  // The back key is taken on the confirmation as well, and the page's own "no" still answers
  // afterwards.
  EXPECT_TRUE(g().questMC->back(g()));
  tap("btn_no4");
  EXPECT_EQ(window().currentLabel(), "questcheck");
  tap("btn_cancel");
  tap("btn_yes4");
  EXPECT_EQ(window().currentLabel(), "questcanceldone");
  // The quest is dropped by the "yes" itself. The window stays open on the page that says so until
  // btn_yes5 closes it.
  EXPECT_EQ(g().questTypNum, 0);
  tap("btn_yes5");
  EXPECT_EQ(g().isQuestModeNum, 0);

  // A decoration quest has no count; the back key closes the progress page.
  offer(8, 5);
  guidance::questAcceptProc(g(), 1);
  guidance::questMCOpen(g(), "questcheck");
  EXPECT_EQ(at("txt_num2").text(), "");
  g().questMC->back(g());
  EXPECT_EQ(g().isQuestModeNum, 0);
  // Closing the page is not giving up: the quest of kind 8 is still held.
  EXPECT_EQ(g().questTypNum, 8);
}

TEST_F(QuestWindowTest, TheRewardPageShowsTheGoalAndTheBackKeyTakesTheSameReward) {
  for (const bool byBack : {false, true}) {
    offer(6, 25);
    guidance::questAcceptProc(g(), 1);
    guidance::questMCClose(g());
    // Luck starts each round at 0, so the 30 below is exactly one payment, whichever way the page
    // was left.
    g().qmLuckNum = 0;
    // 14 is added against a goal of 10. The page must name the goal, so its text says 10 and not
    // 14.
    guidance::questProgressNumPlus(g(), 6, 14);
    guidance::questMCOpen(g(), "questend");
    EXPECT_EQ(at("txt_script3").text(), "Well done~ You have completed 10 parcel deliveries~");
    // No step is run between opening the page and this check, so the opening itself has to bring
    // the effect past its first frame.
    EXPECT_GT(at("mc_effect").currentFrame(), 1);
    if (byBack)
      g().questMC->back(g());
    else
      tap("btn_yes3");
    EXPECT_EQ(g().qmLuckNum, 30) << byBack;
    EXPECT_EQ(g().questTypNum, 0);
    EXPECT_EQ(g().isQuestModeNum, 0);
  }
}

}  // namespace
