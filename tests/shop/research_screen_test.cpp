// The research screen: a new player's first look, the tab locks, the rows a tab has, the inputs offered
// and what a press puts in, the save's reply on another tab, and the costume received through its dialogs.
#include "shop/research_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/record_fields.h"
#include "game/shell.h"
#include "server/item_save.h"
#include "shop/research_rules.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace {

using server::ResearchInput;
using stage::Clip;

class ResearchScreenTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    game::recordNewGameSet(g());
    g().gameLanguage = "en";
    g().qmGameLevelNum = 1;
    for (auto& seen : g().tutorialDataInfoArray) seen = 1;
    research = std::make_unique<shop::ResearchScreen>(g());
    g().menuMC[6] = research.get();
  }
  void TearDown() override {
    g().menuMC[6] = nullptr;
    ScriptedGame::TearDown();
    research.reset();
  }
  void openOnMap() {
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), 6);
    steps(1);
  }
  Clip& at(const std::string& path) { return research->clip().at(path); }
  bool shown(const std::string& path) { return at(path).visible(); }
  // Which of the four input buttons show: ten passion, ten luck, all passion, all luck.
  std::string inputs() {
    std::string s;
    for (const char* b : {"mc_touchclip1", "mc_touchclip2", "mc_touchallclip1", "mc_touchallclip2"})
      s += shown(b) ? '1' : '0';
    return s;
  }
  std::vector<int>& passion(int tab) {
    return server::researchProgressList(g(), tab, ResearchInput::Passion);
  }
  std::vector<int>& luck(int tab) { return server::researchProgressList(g(), tab, ResearchInput::Luck); }
  // The input's effect runs out, as it does before the next press of that currency counts.
  void effectsEnd() { steps(20); }

  std::unique_ptr<shop::ResearchScreen> research;
};

TEST_F(ResearchScreenTest, ANewPlayerSeesTheFirstCostumeWithNothingToPutIn) {
  openOnMap();
  EXPECT_EQ(research->researchMenuNum, 1);
  EXPECT_EQ(at("mc_menu1").currentFrame(), 2);
  EXPECT_EQ(at("txt_name").text(), "School Uniform");
  EXPECT_EQ(at("txt_per").text(), "0%");
  EXPECT_EQ(at("mc_needpassion.txt_num").text(), "0/300");
  EXPECT_EQ(at("mc_needpluck.txt_num").text(), "0/300");
  EXPECT_EQ(at("mc_dpbg1").currentFrame(), 2);
  EXPECT_EQ(inputs(), "0000");
  EXPECT_FALSE(shown("btn_earn"));
  EXPECT_EQ(at("mc_cloth").children().size(), 1u);
  EXPECT_EQ(g().researchItemName, "School Uniform");
  EXPECT_EQ(g().researchItemNeedLuckNum, 300);
}

TEST_F(ResearchScreenTest, ATabAboveThePlayersLevelShowsItsLocksAndOffersNoInput) {
  g().qmPassionNum = g().qmLuckNum = 1000;
  g().qmGameLevelNum = 5;
  openOnMap();
  research->researchMenuSet(2);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_TRUE(shown("mc_menuclip.mc_unlock_research2_" + std::to_string(r)));
    EXPECT_EQ(at("mc_menuclip.mc_unlock_research2_" + std::to_string(r) + ".txt_level").text(), "6");
  }
  EXPECT_EQ(research->isUnlockMode, 1);
  EXPECT_EQ(at("txt_name").text(), "Grey Skirt Suit");
  EXPECT_EQ(inputs(), "0000");
  g().qmGameLevelNum = 6;
  research->researchMenuSet(2);
  EXPECT_FALSE(shown("mc_menuclip.mc_unlock_research2_1"));
  EXPECT_EQ(inputs(), "1111");
}

TEST_F(ResearchScreenTest, Tab5HasFourRowsAndItsFifthDoesNothing) {
  g().qmGameLevelNum = 30;
  openOnMap();
  research->researchMenuSet(5);
  research->mcMenuclipBtnBlankProc(4);
  EXPECT_EQ(research->researchItemNum, 4);
  EXPECT_EQ(g().researchItemNo, 4);
  research->mcMenuclipBtnBlankProc(5);
  EXPECT_EQ(research->researchItemNum, 4);
  EXPECT_EQ(at("mc_menuclip.txt_name5").text(), "");
  EXPECT_FALSE(shown("mc_menuclip.mc_need5"));
}

TEST_F(ResearchScreenTest, TheInputsOfferedFollowWhatIsHeldAndMissing) {
  // Costume 1 needs 300 passion, 150 of it in; the luck side stays at 0 with nothing held.
  struct Case {
    std::int64_t held;
    const char* shown;
  } cases[] = {{200, "1010"}, {150, "1010"}, {100, "1000"}, {5, "0000"}};
  passion(1)[0] = 150;
  openOnMap();
  for (const Case& c : cases) {
    g().qmPassionNum = c.held;
    research->researchItemInfoViewProc(1);
    EXPECT_EQ(inputs(), c.shown) << c.held;
  }
  EXPECT_EQ(research->usePassionNum, 150);
  EXPECT_EQ(at("txt_per").text(), "25%");
}

TEST_F(ResearchScreenTest, ThePercentIsAWholeNumberOfBothNeeds) {
  passion(1)[2] = 290;  // costume 3 needs 500 and 500
  openOnMap();
  research->researchItemInfoViewProc(3);
  EXPECT_EQ(at("txt_per").text(), "29%");
  EXPECT_EQ(at("mc_needpassion.txt_num").text(), "290/500");
}

TEST_F(ResearchScreenTest, AllPutsInExactlyWhatIsMissingAndAStalePressTakesNothingMore) {
  g().qmPassionNum = 200;
  passion(1)[0] = 150;
  openOnMap();
  research->mcTouchclipProc(ResearchInput::Passion, true);
  EXPECT_EQ(g().qmPassionNum, 50);
  EXPECT_EQ(passion(1)[0], 300);
  EXPECT_FALSE(shown("mc_touchclip1"));
  EXPECT_FALSE(shown("mc_touchallclip1"));
  // A press while the effect plays counts for nothing.
  research->mcTouchclipProc(ResearchInput::Luck, false);
  EXPECT_EQ(passion(1)[0], 300);
  // Once the effect has ended, before the reply has drawn the panel again, nothing is missing any more.
  effectsEnd();
  research->mcTouchclipProc(ResearchInput::Passion, false);
  research->mcTouchclipProc(ResearchInput::Passion, true);
  EXPECT_EQ(g().qmPassionNum, 50);
  EXPECT_EQ(passion(1)[0], 300);
  EXPECT_EQ(endpoints(), (std::vector<std::string>{"func_No13", "func_No23"}));
}

TEST_F(ResearchScreenTest, AStaleAllInputNeverTakesMoreThanIsHeld) {
  g().qmLuckNum = 300;
  openOnMap();
  research->mcTouchclipProc(ResearchInput::Luck, false);  // 10 in; "all" was 300 at the drawing
  effectsEnd();
  research->mcTouchclipProc(ResearchInput::Luck, true);  // 290 still missing, 290 held
  EXPECT_EQ(g().qmLuckNum, 0);
  EXPECT_EQ(luck(1)[0], 300);
}

TEST_F(ResearchScreenTest, TheSaveReplyDrawsTheItemOnViewWhenItsItemIsNotInTheTabShown) {
  g().qmGameLevelNum = 30;
  g().qmPassionNum = 100;
  openOnMap();
  research->researchItemInfoViewProc(5);
  research->mcTouchclipProc(ResearchInput::Passion, false);
  research->researchMenuSet(5);
  research->researchItemInfoViewProc(2);
  ok();  // the passion use
  ok();  // the research save, remembering item 5
  steps(1);
  EXPECT_EQ(research->researchMenuNum, 5);
  EXPECT_EQ(research->researchItemNum, 2);
  EXPECT_EQ(g().researchItemNo, 2);
  EXPECT_EQ(at("txt_name").text(), "Red Satin Slip Dress");
}

TEST_F(ResearchScreenTest, TheSaveReplyKeepsTheCostumeOnViewOnceThePlayerHasMovedToAnotherTab) {
  g().qmGameLevelNum = 30;
  g().qmPassionNum = 100;
  openOnMap();
  research->researchItemInfoViewProc(3);
  research->mcTouchclipProc(ResearchInput::Passion, false);
  research->researchMenuSet(2);
  ok();
  ok();  // the research save, remembering item 3 of tab 1
  steps(1);
  EXPECT_EQ(research->researchItemNum, 1);
  EXPECT_EQ(g().researchItemTyp, 2);
  EXPECT_EQ(g().researchItemNo, 1);
  // Left and opened again (tab 1, item 1) before the reply: item 3 of tab 1 does not take over the panel.
  research->researchMenuSet(1);
  research->researchItemInfoViewProc(3);
  effectsEnd();
  research->mcTouchclipProc(ResearchInput::Passion, false);
  game::menuProc(g(), 1);
  openOnMap();
  ok();
  ok();
  steps(1);
  EXPECT_EQ(research->researchItemNum, 1);
  EXPECT_EQ(at("mc_needpassion.txt_num").text(), "0/300");
  EXPECT_EQ(passion(1)[2], 20);
}

TEST_F(ResearchScreenTest, TheSaveReplyDrawsTheNewAmountsAndTheTakeButtonOnceTheNeedIsMet) {
  g().qmPassionNum = 300;
  luck(1)[0] = 300;
  passion(1)[0] = 290;
  openOnMap();
  research->mcTouchclipProc(ResearchInput::Passion, false);
  ok();
  ok();
  steps(1);
  EXPECT_EQ(at("txt_per").text(), "100%");
  EXPECT_TRUE(shown("btn_earn"));
  EXPECT_FALSE(shown("mc_needpassion"));
  EXPECT_EQ(inputs(), "0000");
}

TEST_F(ResearchScreenTest, TheCostumeTakenIsHeldAfterItsTwoDialogs) {
  passion(1)[1] = 400;
  luck(1)[1] = 400;
  openOnMap();
  research->researchItemInfoViewProc(2);
  ASSERT_TRUE(shown("btn_earn"));
  research->btnEarn();
  EXPECT_FALSE(shown("btn_earn"));
  EXPECT_EQ(hearStory(), 65);  // the costume's story, told over the wait
  EXPECT_EQ(popup(), "researchclothgetting");
  game::_onKeyDown(g(), game::Key::Back);  // the wait takes no back key
  EXPECT_EQ(popup(), "researchclothgetting");
  EXPECT_EQ(g().clothHoldInfoArray3[1], 1);
  ok();  // the cloth save
  EXPECT_EQ(popup(), "researchclothgetend");
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(popup(), "");
  EXPECT_EQ(research->researchItemNum, 2);
  EXPECT_EQ(at("txt_per").text(), "Complete!");
  EXPECT_TRUE(shown("mc_complete"));
  EXPECT_TRUE(shown("mc_menuclip.mc_rowdone2"));
  EXPECT_FALSE(shown("mc_needpassion"));
  EXPECT_EQ(inputs(), "0000");
  EXPECT_EQ(passion(1)[1], 400);
  // The story's 1000 gold is asked of the server besides the costume.
  EXPECT_EQ(endpoints(), (std::vector<std::string>{"func_No3", "func_No25", "func_No16"}));
  EXPECT_EQ(field(2, "gd"), "1000");
}

TEST_F(ResearchScreenTest, EnglishNamesComeFromTheResearchTable) {
  g().qmGameLevelNum = 60;
  openOnMap();
  research->researchMenuSet(6);
  EXPECT_EQ(at("txt_name").text(), "Lucky T-shirt");
  research->researchMenuSet(8);
  EXPECT_EQ(at("mc_menuclip.txt_name1").text(), "Linen Shirt");
  EXPECT_EQ(at("mc_menuclip.txt_name5").text(), "Floppy hat");
}

TEST_F(ResearchScreenTest, OverADayTheCloseButtonAndTheBackKeyShowTheSceneAgain) {
  g().mapStoreMenuNum = 21;
  game::menuProc(g(), 6);
  research->btnMap();
  EXPECT_EQ(g().gameMenuNum, 0);
  EXPECT_FALSE(attached(6));
  game::menuProc(g(), 6);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(g().gameMenuNum, 0);
  EXPECT_FALSE(attached(6));
}

}  // namespace
