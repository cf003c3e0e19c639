// The achievements screen: what the rows show, a receipt drawn by its save's reply (for the kind received
// even when another is shown meanwhile), the strip's taps and bounds, and the ways out.
#include "album/achieve_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/scripted_game.h"
#include "widgets/drag_list.h"

namespace {

using stage::Clip;

class AchieveScreenTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "ko";
    g().achieveLevelArray = std::vector<int>(20, 1);
    g().achieveProgressNumArray = std::vector<int>(20, 0);
    g().tutorialDataInfoArray[11] = 1;
    screen = std::make_unique<album::AchieveScreen>(g());
    g().menuMC[8] = screen.get();
    g().achieveMenuSet = [this](game::mainclip&, int kind) { screen->achieveMenuSet(kind); };
  }
  void TearDown() override {
    g().menuMC[8] = nullptr;
    g().achieveMenuSet = nullptr;
    ScriptedGame::TearDown();
    screen.reset();
  }
  void openOnMap() {
    g().mapStoreMenuNum = 1;
    game::menuProc(g(), 8);
    steps(1);
  }
  Clip& at(const std::string& path) { return screen->clip().at(path); }
  Clip& row(int step) { return screen->row(step); }
  int button(int step) { return row(step).child("btn_receive").currentFrame(); }
  std::string shown(int step, const char* field) { return row(step).child(field).text(); }
  std::vector<int> buttons() {
    std::vector<int> out;
    for (int s = 1; s <= 5; ++s) out.push_back(button(s));
    return out;
  }
  void press(Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
    steps(1);
  }
  // Presses kind button k of the strip, moves the finger by dx and lets go there.
  void slide(int k, double dx) {
    const stage::Rect b = at("mc_menuclip.btn_blank" + std::to_string(k)).stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerMove({p.x + dx / 2, p.y});
    app->stage.pointerMove({p.x + dx, p.y});
    app->stage.pointerUp({p.x + dx, p.y});
    steps(1);
  }
  int plays(int effect) {
    int n = 0;
    for (const auto& c : audio->calls) n += c.name == game::effectSoundName(effect) ? 1 : 0;
    return n;
  }

  std::unique_ptr<album::AchieveScreen> screen;
};

TEST_F(AchieveScreenTest, ANewPlayerSeesTheFirstStepUnderWayAndTheOthersPreparingWithTheirRewards) {
  g().gameLanguage = "en";
  openOnMap();
  EXPECT_EQ(screen->achieveMenuNum, 1);
  EXPECT_EQ(buttons(), (std::vector<int>{2, 1, 1, 1, 1}));
  EXPECT_EQ(shown(1, "txt_currentnum"), "0");
  for (int s = 2; s <= 5; ++s) {
    EXPECT_EQ(shown(s, "txt_currentnum"), "Preparing!");
    EXPECT_TRUE(row(s).child("mc_rewardclip").visible());
  }
  EXPECT_EQ(row(4).at("mc_rewardclip.mc_rewardtyp").currentFrame(), 3);  // luck
  EXPECT_EQ(row(4).at("mc_rewardclip.txt_rewardnum").text(), "20");
  EXPECT_EQ(row(1).at("btn_receive.mc_textclip").currentFrame(), 2);
  EXPECT_EQ(at("txt_kindname").text(), "Costume Production");
}

TEST_F(AchieveScreenTest, AReceiptShowsOnceItsSaveIsAnsweredAndASecondPressPaysNothing) {
  g().achieveProgressNumArray[0] = 150;  // beyond the goals of steps 1 and 2
  openOnMap();
  EXPECT_EQ(buttons(), (std::vector<int>{3, 1, 1, 1, 1}));
  press(row(1).child("btn_receive"));
  EXPECT_EQ(plays(56), 1);
  EXPECT_EQ(button(1), 3);     // drawn again by the reply only
  EXPECT_EQ(hearStory(), 66);  // the first reward's story, told and noted meanwhile
  press(row(1).child("btn_receive"));
  EXPECT_EQ(endpoints(), (std::vector<std::string>{"func_No16", "func_No25", "func_No2"}));
  EXPECT_EQ(plays(56), 1);
  EXPECT_EQ(buttons(), (std::vector<int>{4, 3, 1, 1, 1}));  // the stale button shows the kind as it is
  ok();
  ok();
  EXPECT_EQ(g().dataAchieveSaveTypNum, 0);
  // The story's 1000 gold follows the receipt's 500 on the wallet's endpoint.
  ASSERT_EQ(scripted.sent.size(), 4u);
  EXPECT_EQ(endpoint(3), "func_No16");
  EXPECT_EQ(field(3, "gd"), "1000");
  EXPECT_EQ(buttons(), (std::vector<int>{4, 3, 1, 1, 1}));
  EXPECT_EQ(shown(1, "txt_currentnum"), "완료!");
  EXPECT_FALSE(row(1).child("mc_rewardclip").visible());
  EXPECT_EQ(shown(2, "txt_currentnum"), "150");
}

TEST_F(AchieveScreenTest, AfterARefusedSaveThePressShowsTheStepReceivedWithoutPayingAgain) {
  g().achieveProgressNumArray[0] = 30;
  openOnMap();
  press(row(1).child("btn_receive"));
  EXPECT_EQ(hearStory(), 66);
  ok();     // the gold
  error();  // the steps
  EXPECT_EQ(g().dataAchieveSaveTypNum, 1);
  EXPECT_EQ(button(1), 3);
  const std::size_t sent = scripted.sent.size();
  press(row(1).child("btn_receive"));
  EXPECT_EQ(scripted.sent.size(), sent);
  EXPECT_EQ(buttons(), (std::vector<int>{4, 2, 1, 1, 1}));
}

TEST_F(AchieveScreenTest, TheReplyShowsTheKindReceivedEvenWhenAnotherIsShownMeanwhile) {
  g().achieveProgressNumArray[2] = 10;
  openOnMap();
  screen->achieveMenuSet(3);
  press(row(1).child("btn_receive"));
  screen->achieveMenuSet(5);
  ok();  // the gold
  ok();  // the steps
  EXPECT_EQ(screen->achieveMenuNum, 3);
  EXPECT_EQ(at("mc_menuclip.mc_dpbg3").currentFrame(), 2);
  EXPECT_EQ(at("mc_menuclip.mc_dpbg5").currentFrame(), 1);
  EXPECT_EQ(button(1), 4);
  EXPECT_EQ(row(1).child("mc_dp").currentFrame(), 3);
}

TEST_F(AchieveScreenTest, EveryStepReceivedShowsCompleteAndNoButtonAnswers) {
  g().achieveLevelArray[6] = 6;
  g().achieveProgressNumArray[6] = 50;
  openOnMap();
  screen->achieveMenuSet(7);
  EXPECT_EQ(buttons(), (std::vector<int>{4, 4, 4, 4, 4}));
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(shown(s, "txt_currentnum"), "완료!");
    press(row(s).child("btn_receive"));
  }
  EXPECT_TRUE(scripted.sent.empty());
  EXPECT_EQ(plays(56), 0);
}

TEST_F(AchieveScreenTest, OnlyATapOnAKindButtonSelectsItAndTheStripKeepsToItsRow) {
  openOnMap();
  const Clip& strip = at("mc_menuclip");
  slide(2, -5);  // moved 5: a tap
  EXPECT_EQ(screen->achieveMenuNum, 2);
  EXPECT_EQ(plays(3), 1);
  slide(3, -6);  // moved 6: a drag
  EXPECT_EQ(screen->achieveMenuNum, 2);
  EXPECT_DOUBLE_EQ(strip.x(), -11);
  slide(4, -63);  // let go over the next button
  EXPECT_EQ(screen->achieveMenuNum, 2);
  slide(8, -900);
  EXPECT_DOUBLE_EQ(strip.x(), -210);
  EXPECT_DOUBLE_EQ(strip.y(), 417);
  slide(12, 900);
  EXPECT_DOUBLE_EQ(strip.x(), 0);
  EXPECT_EQ(plays(3), 1);
  // Opening again shows kind 1, with the strip where it was left.
  slide(8, -100);
  game::menuProc(g(), 1);
  game::menuProc(g(), 8);
  EXPECT_EQ(screen->achieveMenuNum, 1);
  EXPECT_DOUBLE_EQ(strip.x(), -100);
}

TEST_F(AchieveScreenTest, TheIconLeadsToTheCollectionUnlessTheScreenIsLeftFirst) {
  openOnMap();
  press(at("mc_category2"));
  EXPECT_EQ(plays(9), 1);
  steps(12);
  EXPECT_EQ(g().gameMenuNum, 9);
  // Pressed, then the map button before the icon has slid: the map stays.
  game::menuProc(g(), 8);
  press(at("mc_category2"));
  press(at("btn_map"));
  steps(12);
  EXPECT_EQ(g().gameMenuNum, 1);
  EXPECT_FALSE(screen->menuClip().listening());
  // Pressed, then the top bar's way to the shop: the shop stays.
  game::menuProc(g(), 8);
  press(at("mc_category2"));
  game::shopMenuOpen(g(), 4);
  steps(12);
  EXPECT_EQ(g().gameMenuNum, 5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "open 9"), 1);
}

TEST_F(AchieveScreenTest, OverADayTheMapButtonAndTheBackKeyUncoverTheScene) {
  g().mapStoreMenuNum = 21;
  g().gameMenuNum = 0;
  for (bool byBack : {false, true}) {
    game::menuProc(g(), 8);
    g().recordCollectionMenuNum = 1;  // as the day's side menu sets it
    if (byBack)
      game::_onKeyDown(g(), game::Key::Back);
    else
      press(at("btn_map"));
    EXPECT_EQ(g().gameMenuNum, 0) << byBack;
    EXPECT_EQ(g().recordCollectionMenuNum, 0) << byBack;
    EXPECT_EQ(g().mapStoreMenuNum, 21) << byBack;
    EXPECT_FALSE(attached(8)) << byBack;
    EXPECT_EQ(g().isMessageNum, 0) << byBack;
  }
}

TEST_F(AchieveScreenTest, TheFirstVisitOpensTheIntroductionOnce) {
  std::vector<int> opened;
  g().tutoMCOpen = [&](game::mainclip&, int n) { opened.push_back(n); };
  g().tutorialDataInfoArray[11] = 0;
  g().isTutorialModeNum = 1;  // another tutorial runs
  openOnMap();
  EXPECT_TRUE(opened.empty());
  g().isTutorialModeNum = 0;
  game::menuProc(g(), 8);
  EXPECT_EQ(opened, std::vector<int>{12});
  g().tutorialDataInfoArray[11] = 1;
  game::menuProc(g(), 8);
  EXPECT_EQ(opened, std::vector<int>{12});
}

}  // namespace
