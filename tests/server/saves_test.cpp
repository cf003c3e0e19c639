// The facility, holdings and achievement saves: the "" of the fields a sender leaves, what each "ok" moves
// on to, and how the day close and the area move count their answers.
#include <gtest/gtest.h>

#include "rules/achievements.h"
#include "rules/areas.h"
#include "server/achieve_save.h"
#include "server/counted.h"
#include "server/facility_save.h"
#include "server/holdings_save.h"
#include "support/scripted_game.h"

namespace {

using Strings = std::vector<std::string>;

class SavesTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().salesEndDataSaveDoneProc = nullptr;  // the day close's count alone, without its end
  }
};

TEST_F(SavesTest, ASaveSendsEveryFieldOfItsBlockAndOnlyTheSendersFilled) {
  struct Row {
    std::function<void(game::mainclip&)> send;
    const char* endpoint;
    std::size_t fields;  // with `ud`
    Strings filled;
  };
  const Row rows[] = {
      {[](auto& g) {
         server::zgQuillaModeShopInfoSave(g, {{"atelierWorkLineMaxNum", "2"}});
       },
       "func_No2",
       23,
       {"atelierWorkLineMaxNum=2"}},
      {[](auto& g) {
         server::zgQuillaModeClothHoldInfoSave(g, {{"clothHoldInfoArray5", "0,1"}});
       },
       "func_No3",
       8,
       {"clothHoldInfoArray5=0,1"}},
      {[](auto& g) {
         server::zgQuillaModeMaterialInfoSave(g, {{"materialBoxMaxNum", "35"}});
       },
       "func_No4",
       3,
       {"materialBoxMaxNum=35"}},
      {[](auto& g) {
         server::zgQuillaModeCollectionInfoSave(g, {{"collectionDoneArray3", "1,2"}});
       },
       "func_No24",
       5,
       {"collectionDoneArray3=1,2"}},
      {[](auto& g) {
         server::zgQuillaModeAchieveInfoSave(g, {{"achieveLevelArray", "2,1"}});
       },
       "func_No25",
       3,
       {"achieveLevelArray=2,1"}},
  };
  for (const Row& r : rows) {
    r.send(g());
    const auto& form = scripted.sent.back().form;
    EXPECT_EQ(endpoint(scripted.sent.size() - 1), r.endpoint);
    ASSERT_EQ(form.size(), r.fields) << r.endpoint;
    EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"ud", "42"}));
    EXPECT_EQ(lastFilled(), r.filled) << r.endpoint;
    ok();
  }
}

TEST_F(SavesTest, AShopUpgradeMovesOnOnlyFromItsWaitFrame) {
  struct Row {
    const char* dialog;
    const char* frame;
    int menu, base, levelUpWaits;
    const char* after;
    int selectorAfter;
  };
  const Row rows[] = {
      {"shopitembuy", "shopitembuying", 5, 1, 0, "shopitembuyend", 0},
      {"shopitembuy", "shopitembuying", 0, 22, 0, "shopitembuyend", 0},
      {"shopitembuy", "shopitembuying", 0, 1, 0, "shopitembuying", 1},  // neither the shop nor a day
      {"shopitembuy", "shopitembuying", 5, 1, 1, "shopitembuying", 1},  // a level-up waits to be shown
      {"shopitembuy", "gameresult", 5, 21, 0, "gameresult", 1},
      {"shopitembuy", "levelup", 5, 1, 0, "levelup", 1},
  };
  for (const Row& r : rows) {
    g().gameMenuNum = r.menu;
    g().mapStoreMenuNum = r.base;
    g().isGameResultLevelUpNum = r.levelUpWaits;
    showPopup(r.dialog, r.frame);
    g().dataShopInfoTypNum = 1;
    server::zgQuillaModeShopInfoSave(g(), {{"warehouseHoldNum", "1"}});
    ok();
    EXPECT_EQ(popup(), r.after) << r.frame << " " << r.menu << " " << r.levelUpWaits;
    EXPECT_EQ(g().dataShopInfoTypNum, r.selectorAfter);
  }
  // An upgrade waiting on an answer that says "error" would wait for ever: the wait shows the failure.
  g().isGameResultLevelUpNum = 0;
  showPopup("shopitembuy", "shopitembuying");
  server::zgQuillaModeShopInfoSave(g(), {{"warehouseHoldNum", "1"}});
  error();
  EXPECT_EQ(popup(), "shopitembuying");
  EXPECT_TRUE(g().messageMC->clip().child("mc_fail26").visible());
}

TEST_F(SavesTest, ATransfersFacilitySaveLoadsTheRecordOnce) {
  g().isKeyChangeNum = 1;
  server::zgQuillaModeShopInfoSave(g(), {{"qmGameDairyBonusTypNum", "2"}});
  server::zgQuillaModeShopInfoSave(g(), {{"tutorialDataInfoArray", "1"}});
  ok();
  EXPECT_EQ(g().isKeyChangeNum, 0);
  ok();
  EXPECT_EQ(endpoints(), (Strings{"func_No2", "Load_Data", "func_No2"}));
  EXPECT_EQ(scripted.field(1, "ud"), "42");

  g().isKeyChangeNum = 1;
  server::zgQuillaModeShopInfoSave(g(), {{"qmGameDairyBonusTypNum", "2"}});
  error();
  EXPECT_EQ(g().isKeyChangeNum, 1) << "an error starts no load";
  EXPECT_EQ(popup(), "connectionerror") << "the title would wait for ever";
}

TEST_F(SavesTest, AClothSavesOkGoesOnToThePrizeThatWaitedForIt) {
  std::vector<std::string> ran;
  g().clothDrawDataEndProc = [&](auto&) { ran.push_back("draw"); };
  g().collectionClothDpViewProc = [&](auto&) { ran.push_back("collection"); };
  g().itemReceivePopUp = [&](auto&) { ran.push_back("mystery"); };
  g().specialClothReceivePopUp = [&](auto&) { ran.push_back("special"); };
  const std::pair<int, const char*> rows[] = {{4, "draw"}, {5, "collection"}, {6, "mystery"}, {7, "special"}};
  for (const auto& [selector, step] : rows) {
    ran.clear();
    g().dataIsClothHoldTypNum = selector;
    server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray4", "1"}});
    ok();
    EXPECT_EQ(ran, Strings{step});
    EXPECT_EQ(g().dataIsClothHoldTypNum, 0);
  }
  // A researched costume shows once the research dialog waits for it, and never over another dialog.
  showPopup("researchclothgetting", "researchclothgetting");
  g().dataIsClothHoldTypNum = 3;
  server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray3", "1"}});
  ok();
  EXPECT_EQ(popup(), "researchclothgetend");
  game::messageMCOpen(g(), "levelup");
  g().dataIsClothHoldTypNum = 3;
  server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray3", "1"}});
  ok();
  EXPECT_EQ(popup(), "levelup");

  // During the day close the answer only counts, and the selector is spent all the same; an error keeps it.
  ran.clear();
  g().isGameResulting = 1;
  g().dataIsClothHoldTypNum = 4;
  server::countDayCloseSave(g());
  server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray1", "1"}});
  ok();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(g().isSalesEndDataCheckCount, 1);
  EXPECT_EQ(g().dataIsClothHoldTypNum, 0);
  g().isGameResulting = 0;
  g().dataIsClothHoldTypNum = 5;
  server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray4", "1"}});
  error();
  EXPECT_EQ(g().dataIsClothHoldTypNum, 5);
}

TEST_F(SavesTest, AMaterialSavesOkRedrawsWhatShowsTheMaterials) {
  std::vector<std::string> ran;
  g().materialNumSet5 = [&](auto&) { ran.push_back("counts"); };
  g().materialBoxUpgradePriceSet5 = [&](auto&) { ran.push_back("price"); };
  g().materialEffect5Play = [&](auto&) { ran.push_back("effect"); };
  g().materialBoxNumSet = [&](auto&) { ran.push_back("atelier"); };
  g().storyMCMove = [&](auto&, const std::string& frame) { ran.push_back(frame); };
  struct Row {
    const char* dialog;  // "" none
    int menu, base, story, reward;
    Strings ran;
    const char* after;
  };
  const Row rows[] = {
      {"gameready", 0, 1, 0, 0, {"counts", "price", "effect"}, "gameready"},
      {"", 0, 22, 0, 0, {"atelier"}, ""},
      {"shopitembuy", 5, 1, 0, 0, {}, "shopitembuyend"},
      {"shopitembuy", 5, 0, 0, 0, {}, "shopitembuying"},  // the shop over nothing yet
      {"", 0, 1, 1, 18, {"storyend"}, ""},
      {"", 0, 1, 1, 12, {}, ""},
  };
  for (const Row& r : rows) {
    ran.clear();
    game::messageMCClose(g());
    if (*r.dialog) showPopup(r.dialog, r.dialog == std::string("shopitembuy") ? "shopitembuying" : r.dialog);
    g().gameMenuNum = r.menu;
    g().mapStoreMenuNum = r.base;
    g().isStoryModeNum = r.story;
    g().storyEventRewardTyp = r.reward;
    server::zgQuillaModeMaterialInfoSave(g(), {{"materialHoldInfoArray", "10"}});
    ok();
    EXPECT_EQ(ran, r.ran) << r.dialog << " " << r.base;
    EXPECT_EQ(popup(), r.after) << r.dialog << " " << r.base;
  }
  // During the day close it only counts, even over the preparation dialog.
  ran.clear();
  game::messageMCClose(g());
  showPopup("gameready", "gameready");
  g().isGameResulting = 1;
  server::countDayCloseSave(g());
  server::zgQuillaModeMaterialInfoSave(g(), {{"materialHoldInfoArray", "10"}});
  ok();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(g().isSalesEndDataCheckCount, 1);
}

TEST_F(SavesTest, AnAchievementRewardsSaveRedrawsItsKindOnTheNextOk) {
  std::vector<int> shown;
  g().achieveMenuSet = [&](auto&, int kind) { shown.push_back(kind); };
  g().dataAchieveSaveTypNum = 7;
  server::zgQuillaModeAchieveInfoSave(g(), {{"achieveLevelArray", "1"}});
  error();
  EXPECT_EQ(g().dataAchieveSaveTypNum, 7);
  rules::researchProgressPlusProc(g(), 3, 1);  // a counter's save answers first: it redraws kind 7
  ok();
  rules::researchProgressPlusProc(g(), 3, 1);
  ok();
  EXPECT_EQ(shown, std::vector<int>{7});
  EXPECT_EQ(g().dataAchieveSaveTypNum, 0);
  // An answer while both the day close and an area move are saved counts for both.
  g().isGameResulting = 1;
  g().isAreaMoving = 1;
  server::countDayCloseSave(g());
  rules::researchProgressPlusProc(g(), 3, 1);
  ok();
  EXPECT_EQ(g().isSalesEndDataCheckCount, 1);
  EXPECT_EQ(g().isAreaMoveCheckNum, 1);
}

TEST_F(SavesTest, AnAreaMoveCompletesOnThreeOksWithItsAreaAndItsDesignsAmongThem) {
  int done = 0;
  g().areaMoveCheckDoneProc = [&](auto&) { ++done; };
  // The saves go out as facility, counter 4, cloth, counter 5; the answers in that order, and the answer
  // after which the move is complete (0 never: the connection error opens on the answer given).
  struct Case {
    Strings answers;
    std::size_t completesAt;
    std::size_t errorAt;
  };
  const std::vector<Case> cases = {
      {{"ok", "ok", "ok", "ok"}, 3, 0},
      {{"ok", "error", "ok", "ok"}, 4, 0},     // one counter save may fail
      {{"error", "ok", "ok", "ok"}, 0, 1},     // the new area never reached the server
      {{"ok", "ok", "error", "ok"}, 0, 3},     // nor its local designs
      {{"ok", "error", "ok", "error"}, 0, 4},  // two of four are too few
  };
  for (const Case& c : cases) {
    done = 0;
    scripted.sent.clear();
    game::messageMCClose(g());
    g().isAreaMoveFailNum = 0;
    g().mapAreaNum = 2;
    g().isAreaMoving = 1;
    rules::areaNumPlusProc(g());
    rules::researchProgressPlusProc(g(), 4, g().mapAreaNum);
    rules::localClothPlusProc(g());
    for (std::size_t i = 1; i <= c.answers.size(); ++i) {
      c.answers[i - 1] == "ok" ? ok() : error();
      EXPECT_EQ(done, c.completesAt && i >= c.completesAt ? 1 : 0)
          << c.answers[0] << c.answers[2] << " " << i;
      EXPECT_EQ(popup(), c.errorAt && i >= c.errorAt ? "connectionerror" : "") << i;
      if (c.errorAt && i >= c.errorAt) break;
    }
    if (c.completesAt) {
      EXPECT_EQ(g().isAreaMoving, 0);
      EXPECT_EQ(endpoints(), (Strings{"func_No2", "func_No25", "func_No3", "func_No25"}));
    }
    g().isAreaMoving = 0;
    while (scripted.inFlight() > 0) ok();  // what a connection error left unanswered
    g().isAreaMoveCheckNum = 0;
    g().isAreaMoveShopInfoDone = g().isAreaMoveClothDone = 0;
  }
}

TEST_F(SavesTest, TheDayCloseCountsOnlyItsCountedKinds) {
  int answered = 0;
  g().salesEndDataSaveDoneProc = [&](auto&) { ++answered; };
  g().isGameResulting = 1;
  const std::vector<std::function<void()>> saves = {
      [&] {
        server::zgQuillaModeShopInfoSave(g(), {{"warehouseDeliveryInfo", "0,0,1,1,1,0,0,1"}});
      },
      [&] {
        server::zgQuillaModeCollectionInfoSave(g(), {{"collectionDoneArray2", "1"}});
      },
      [&] {
        server::zgQuillaModeClothHoldInfoSave(g(), {{"clothHoldInfoArray1", "1"}});
      },
      [&] {
        server::zgQuillaModeMaterialInfoSave(g(), {{"materialHoldInfoArray", "1"}});
      },
      [&] {
        server::zgQuillaModeAchieveInfoSave(g(), {{"achieveProgressNumArray", "1"}});
      },
  };
  for (const auto& save : saves) {
    server::countDayCloseSave(g());
    save();
    ok();
  }
  EXPECT_EQ(answered, 3) << "the cloth, material and achievement saves";
  // A save the close did not start is not its to count.
  server::zgQuillaModeAchieveInfoSave(g(), {{"achieveProgressNumArray", "2"}});
  ok();
  EXPECT_EQ(g().isSalesEndDataCheckCount, 3);
  // One of its own that fails would keep the close waiting for ever.
  server::countDayCloseSave(g());
  server::zgQuillaModeMaterialInfoSave(g(), {{"materialHoldInfoArray", "1"}});
  error();
  EXPECT_EQ(popup(), "connectionerror");
}

}  // namespace
