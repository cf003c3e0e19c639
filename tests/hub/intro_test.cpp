// The intro's way into the game, a sign-out that leaves nothing of the old account, and what every entry
// derives again from the loaded record.
#include "hub/intro.h"

#include <gtest/gtest.h>

#include "game/game_services.h"
#include "game/launch.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/title.h"
#include "server/account.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/game_fixture.h"

namespace {

class IntroTest : public testing_support::GameFixture {
 protected:
  stage::Clip& page() { return g().introMC->clip().child("mc_introclip"); }
  void tap(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
  }
  // Steps until the title has come to rest and the way in has answered.
  void settle() { steps(200); }
  game::TitleScreen& title() { return *static_cast<game::TitleScreen*>(g().titleMC); }
};

TEST_F(IntroTest, ANewDeviceMeetsTheIntroAndItsSixthPageWaitsForTheRecord) {
  settle();
  ASSERT_EQ(g().isIntroMcNum, 1);
  EXPECT_FALSE(g().introMC->clip().child("btn_next").visible());
  page().gotoAndStop(6);
  g().introMC->clip().child("btn_next").setVisible(true);
  tap(g().introMC->clip().child("btn_next"));
  EXPECT_EQ(page().currentFrame(), 6);  // no account yet: nothing starts
  EXPECT_EQ(g().stageNum, 1);
  g().isRecordLoadedNum = 1;
  tap(g().introMC->clip().child("btn_next"));
  EXPECT_EQ(page().currentFrame(), 7);
  EXPECT_EQ(g().stageNum, 3);
  EXPECT_EQ(g().isIntroMcNum, 1);
  EXPECT_EQ(title().clip().parent(), nullptr);
  int tutorial = 0;  // the start-of-play check, with the intro closed, opens the first tutorial step
  g().tutoMCOpen = [&tutorial](game::mainclip&, int step) { tutorial = step; };
  tap(g().introMC->clip().child("btn_next"));
  EXPECT_EQ(tutorial, 2);
  EXPECT_EQ(g().isTutorialModeNum, 1);
  EXPECT_EQ(g().isIntroMcNum, 0);
  EXPECT_EQ(g().isBgSoundNum, 1);
}

TEST_F(IntroTest, TheBookLeavesTheTopBarWholeAndTheNamePageKeepsInsideItsStitching) {
  settle();
  ASSERT_EQ(g().isIntroMcNum, 1);
  g().mc_topui->setVisible(true);  // as from page 6 on
  const stage::Matrix m = page().stageMatrix();
  const stage::Rect book = m.applyRect({104, 36, 592, 404});
  for (const auto& part : g().mc_topui->children()) EXPECT_FALSE(part->stageBounds().overlaps(book));
  page().gotoAndStop(5);
  const stage::Rect stitching = m.applyRect({128, 56, 544, 364});
  for (const char* name : {"btn_createaccount", "btn_createnormal", "txt_input", "txt_msg", "mc_textclip5_2",
                           "mc_textclip5_3"}) {
    SCOPED_TRACE(name);
    const stage::Rect r = page().child(name).stageBounds();
    EXPECT_GE(r.y, stitching.y);
    EXPECT_LE(r.y + r.h, stitching.y + stitching.h);
  }
}

TEST_F(IntroTest, ASignOutLeavesNothingOfTheAccountForTheNext) {
  g().tutoMCOpen = nullptr;  // the new account's first-day walkthrough is not under test here
  const auto made = server->handle({"New_Make_id", {{"un", "Mint"}, {"mk", signIn->id()}}, ""});
  ASSERT_NE(made.body.find("success"), std::string::npos);
  settle();
  ASSERT_EQ(title().clip().child("btn_continue").currentFrame(), 5);
  ASSERT_NE(g().qmGameKeyInfo, "");
  ASSERT_NE(g().myUid, 0);
  g().qmGoldNum = 900;
  g().adVerUserUidInfo = {"31"};  // what the boards' loads cached for this account
  g().mailboxSNArray = {"8"};
  g().isAppStartNum = 1;
  g().mapAreaNum = 15;
  game::titleMCRemove(g());
  game::enterGame(g());
  ASSERT_EQ(g().gameMenuNum, 1);

  game::googleSignOut(g());
  steps(2);
  EXPECT_EQ(g().myUid, 0);
  EXPECT_EQ(g().qmGameKeyInfo, "");
  EXPECT_EQ(g().qmGameIdInfoString, "");
  EXPECT_EQ(g().qmGoldNum, 0);
  EXPECT_EQ(g().mapAreaNum, 1);
  EXPECT_TRUE(g().adVerUserUidInfo.empty());
  EXPECT_TRUE(g().mailboxSNArray.empty());
  EXPECT_EQ(g().isRecordLoadedNum, 0);
  EXPECT_EQ(g().gameMenuNum, 0);
  EXPECT_FALSE(attached(1));
  EXPECT_FALSE(g().mc_topui->visible());
  EXPECT_EQ(title().clip().parent(), g().mc_menuloadclip);
  EXPECT_EQ(title().clip().currentFrame(), 131);
  EXPECT_EQ(title().clip().child("btn_continue").currentFrame(), 3);  // sign in, by the player's choice
  EXPECT_EQ(g().isGoogleLogOutCheckNum, 0);
  // Signing in again loads the record over the reset game: the start-of-play check runs with the load,
  // and Start opens the map without the stages.
  int bonusChecks = 0;
  g().dairyBonusSet = [&bonusChecks](game::mainclip&) { ++bonusChecks; };
  tap(title().clip().child("btn_continue"));
  steps(30);
  ASSERT_EQ(title().clip().child("btn_continue").currentFrame(), 5);
  EXPECT_EQ(g().qmGameIdInfoString, "Mint");
  EXPECT_EQ(g().isRecordLoadedNum, 1);
  EXPECT_EQ(bonusChecks, 1);
  tap(title().clip().child("btn_continue"));
  EXPECT_TRUE(attached(1));
  EXPECT_TRUE(g().mc_topui->visible());
  EXPECT_EQ(g().currentClothRackMaxNum, 6);  // the loaded record's area, not the one before
  EXPECT_EQ(bonusChecks, 1);
}

TEST_F(IntroTest, AfterASignOutAnAccountTheServerDoesNotKnowMeetsTheIntro) {
  g().qmGameKeyInfo = "OLDKEY";                  // the key that a loaded record brought
  g().isExpCheckNum = g().dataExpSaveIsNum = 1;  // its experience save still out
  game::gameServices_signOutSuccessHandler(g());
  EXPECT_EQ(g().isExpCheckNum + g().dataExpSaveIsNum, 0);
  server::memberNotFound(g());
  EXPECT_EQ(g().isIntroMcNum, 1);  // not a transfer with the old account's key
}

TEST_F(IntroTest, EveryEntryTakesTheRackSizeFromTheArea) {
  g().mapAreaNum = 13;
  game::enterGame(g());  // the first entry, through the stages
  EXPECT_EQ(g().currentClothRackMaxNum, 7);
  ASSERT_EQ(g().isAppStartNum, 1);
  // Later entries, after a sign-out, with another record each time.
  const std::pair<int, int> rows[] = {{1, 6}, {12, 6}, {13, 7}, {14, 7}, {15, 8}, {16, 8}, {17, 9}, {18, 9}};
  for (auto [area, items] : rows) {
    SCOPED_TRACE(area);
    g().mc_topui->setVisible(false);
    g().mapAreaNum = area;
    game::enterGame(g());
    EXPECT_EQ(g().currentClothRackMaxNum, items);
    EXPECT_TRUE(attached(1));
    EXPECT_TRUE(g().mc_topui->visible());
  }
}

}  // namespace
