// The atelier as a day scene: mounted with the day, set up once a day, torn down at its close; its
// decoration, warehouse offers, bar, side menus and pause.
#include <gtest/gtest.h>

#include "atelier/shell.h"
#include "atelier_fixture.h"
#include "day/day_clock.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "server/deco_staff_save.h"
#include "stage/symbol.h"

namespace {

class AtelierShellTest : public testing_support::AtelierFixture {
 protected:
  void SetUp() override {
    AtelierFixture::SetUp();
    g().currentAtelierFloorMaxNum = 36;
    g().currentAtelierWallpaperMaxNum = 12;
    g().atelierFloorApplyNum = 5;
    g().atelierWallpaperApplyNum = 2;
    g().atelierMaterialBoxApplyNum = 1;
    g().atelierClothDeskApplyNum = 1;
    g().atelierClothRackHoldNum = 1;
    g().atelierSundryRackHoldNum = 1;
  }
  stage::Clip& tile(int k) { return room().child("mc_floor" + std::to_string(k)); }
  stage::Clip& panel(int k) { return room().child("mc_wallpaper" + std::to_string(k)); }
  // How many holders hold exactly one picture, and that picture's symbol name.
  int holdersWithOne(const char* kind, int count, const std::string& picture) {
    int n = 0;
    for (int k = 1; k <= count; ++k) {
      stage::Clip& h = room().child(kind + std::to_string(k));
      if (h.children().size() == 1 && h.children().front()->symbol() &&
          h.children().front()->symbol()->name == picture)
        ++n;
    }
    return n;
  }
  bool played(int effect) {
    const std::string name = game::effectSoundName(effect);
    for (const auto& c : audio->calls)
      if (c.name == name) return true;
    return false;
  }
  stage::Clip& offer(int w) { return scene().child(w == 1 ? "mc_unlockwarehouse" : "mc_unlockaddwarehouse"); }
};

TEST_F(AtelierShellTest, TheDaySetsItUpOnceAndTheCloseTearsItDown) {
  g().atelierClothRackInfoArray1 = {"11", "12"};
  g().atelierClothRackPriceArray1 = {"10"};  // a price short: the code stays, at 0
  dayOpen();
  EXPECT_EQ(a().isSalesAtelierNum, 1);
  EXPECT_EQ(g().tempAtelierClothRackInfoArray[1], (std::vector<std::string>{"11", "12"}));
  EXPECT_EQ(g().tempAtelierClothRackPriceArray[1], (std::vector<std::string>{"10", "0"}));
  EXPECT_TRUE(g().tempAtelierClothRackInfoArray[2].empty());
  g().tempAtelierClothRackInfoArray[1].push_back("13");
  a().clothAutoMoveModeNum = 0;
  a().salesInitSet(g());  // a second opening the same day changes nothing
  EXPECT_EQ(g().tempAtelierClothRackInfoArray[1].size(), 3u);
  EXPECT_EQ(a().clothAutoMoveModeNum, 0);
  day::salesMenuMCClose(g());
  EXPECT_EQ(a().isSalesAtelierNum, 0);
  EXPECT_EQ(holdersWithOne("mc_floor", 36, "afloor5"), 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, TheDecorationFillsEveryHolderOnceAndARedrawReplacesIt) {
  g().atelierMaterialBoxApplyNum = 10;
  g().atelierClothDeskApplyNum = 7;
  dayOpen();
  EXPECT_EQ(holdersWithOne("mc_floor", 36, "afloor5"), 36);
  EXPECT_EQ(holdersWithOne("mc_wallpaper", 12, "awallpaper2"), 12);
  EXPECT_EQ(room().child("mc_materialbox").currentLabel(), "mb10");
  EXPECT_EQ(room().at("mc_clothdesk.mc_desk").currentLabel(), "cd7");
  EXPECT_FALSE(room().child("mc_clothrack2").visible());
  // A layout saved over the day draws the room again: each holder still holds one picture, the new one.
  g().atelierFloorApplyNum = 18;
  g().atelierClothRackHoldNum = 2;
  server::zgQuillaModeDecoInfoSave(g(), {{"atelierFloorApplyNum", "18"}});
  EXPECT_EQ(holdersWithOne("mc_floor", 36, "afloor18"), 36);
  EXPECT_EQ(holdersWithOne("mc_wallpaper", 12, "awallpaper2"), 12);
  EXPECT_FALSE(room().child("mc_clothrack2").visible());  // the redraw leaves the racks as they were
  // A design the art lacks leaves the tiles bare; the close and a later redraw pass bare holders over.
  g().atelierFloorApplyNum = 19;
  a().salesInitSet(g());
  atelier::atelierDecoReSet(a());
  EXPECT_TRUE(tile(1).children().empty());
  day::salesMenuMCClose(g());
  EXPECT_TRUE(tile(36).children().empty());
  EXPECT_TRUE(panel(12).children().empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, TheOffersFollowTheLevelAndTheWarehousesOwned) {
  struct Case {
    int level, warehouse, added;
    bool firstShown;
    int firstFrame;
    const char* price;
    bool addedShown;
    int addedFrame;
  };
  for (const Case c : {Case{2, 0, 0, true, 1, "3", true, 1}, Case{3, 0, 0, true, 2, "30000", true, 1},
                       Case{3, 1, 0, false, 0, "", true, 2}, Case{9, 1, 1, false, 0, "", false, 0}}) {
    SCOPED_TRACE(c.level * 100 + c.warehouse * 10 + c.added);
    g().qmGameLevelNum = c.level;
    g().warehouseHoldNum = c.warehouse;
    g().warehouseAddHoldNum = c.added;
    dayOpen();
    EXPECT_EQ(offer(1).visible(), c.firstShown);
    if (c.firstShown) {
      EXPECT_EQ(offer(1).currentFrame(), c.firstFrame);
      EXPECT_EQ(offer(1).child("txt_level").text(), c.price);
    }
    EXPECT_EQ(offer(2).visible(), c.addedShown);
    if (c.addedShown) {
      EXPECT_EQ(offer(2).currentFrame(), c.addedFrame);
    }
    day::salesMenuMCClose(g());
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, ABuyableOfferOpensThePurchaseAndALockedOneNothing) {
  g().qmGameLevelNum = 2;
  dayOpen();
  tap(offer(1));
  EXPECT_EQ(g().isMessageNum, 0);
  day::salesMenuMCClose(g());
  g().qmGameLevelNum = 3;
  dayOpen();
  tap(offer(1));
  EXPECT_EQ(g().shopItemTyp, 6);
  EXPECT_EQ(g().shopItemNo, 2);
  EXPECT_EQ(g().shopItemName, "창고 개설");
  EXPECT_EQ(g().shopItemPrice, 30000);
  EXPECT_EQ(g().isMessageFrame, "shopitembuy");
  EXPECT_TRUE(played(4));
  game::messageMCClose(g());
  // Bought: its offer goes, the second one can be bought, at 100000.
  g().warehouseHoldNum = 1;
  g().warehouseUnlockViewSet(g(), 1);
  EXPECT_FALSE(offer(1).visible());
  EXPECT_EQ(offer(2).currentFrame(), 2);
  tap(offer(2));
  EXPECT_EQ(g().shopItemNo, 7);
  EXPECT_EQ(g().shopItemPrice, 100000);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, TheBarMovesOnlyOutsideTutorialsAndToWarehousesOwned) {
  dayOpen();
  tap(scene().child("btn_move4"));  // the warehouse is not owned: its offer lies over the button
  EXPECT_EQ(g().mapStoreMenuNum, 22);
  g().isTutorialModeNum = 1;
  atelier::mcMenuProc(a(), 21);
  EXPECT_EQ(g().mapStoreMenuNum, 22);
  // The way out works in a tutorial too.
  atelier::mcMenuProc(a(), 1);
  EXPECT_EQ(g().isMessageFrame, "salesend");
  game::messageMCClose(g());
  g().isTutorialModeNum = 0;
  g().warehouseHoldNum = 1;
  a().salesOutSet(g());
  a().salesInitSet(g());
  atelier::mcMenuProc(a(), 23);
  EXPECT_EQ(g().mapStoreMenuNum, 23);
  day::salesMenuMCMove(g(), 22);
  tap(scene().child("btn_move2"));
  EXPECT_EQ(g().mapStoreMenuNum, 21);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, AShortcutSnapsTheDrawersShutAndOneSlideRunsAtATime) {
  a().atelierStaffNum5 = 1;
  dayOpen();
  stage::Clip& box = scene().child("mc_materialboxclip");
  box.setX(0);  // the material box stands open
  stage::Clip& deco = scene().child("mc_menuclip3");
  stage::Clip& shop = scene().child("mc_menuclip5");
  tap(shop);
  EXPECT_EQ(box.x(), -600);
  EXPECT_EQ(a().menuClipNum, 5);
  EXPECT_GT(shop.currentFrame(), 1);
  // A second shortcut within the first one's slide is refused: only the shop opens.
  box.setX(0);
  tap(deco);
  EXPECT_EQ(box.x(), -600);
  EXPECT_EQ(deco.currentFrame(), 1);
  EXPECT_EQ(a().menuClipNum, 5);
  steps(20);
  EXPECT_EQ(log, (std::vector<std::string>{"open 5"}));
  // The decoration shortcut opens its menu with the way back to the day.
  game::menuProc(g(), 1);
  log.clear();
  tap(deco);
  steps(20);
  EXPECT_EQ(log.back(), "open 3");
  EXPECT_EQ(g().salesDecoStaffMenuNum, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Put away, each drawer lies wholly off the screen's left edge: no corner of it shows, and a tap along
// that edge reaches what lies under it.
TEST_F(AtelierShellTest, PutAwayDrawersLeaveTheScreensEdgeFree) {
  dayOpen();
  for (const char* drawer : {"mc_materialboxclip", "mc_clothdeskclip", "mc_clothrackclip"}) {
    stage::Clip& panel = scene().child(drawer);
    const stage::Rect b = panel.stageBounds();
    EXPECT_LE(b.x + b.w, 0.0) << drawer;
    for (double y = b.y; y < b.y + b.h; y += 4) {
      const stage::Clip* hit = app->stage.hitTop({1, y});
      for (; hit; hit = hit->parent()) EXPECT_NE(hit, &panel) << drawer << " at y " << y;
    }
  }
}

TEST_F(AtelierShellTest, TheClockPausesARunningDayAndTheMatResumesIt) {
  dayOpen();
  tap(scene().child("mc_salestimer"));  // before the mission's OK there is no clock to pause
  EXPECT_EQ(g().isSalesPauseNum, 0);
  day::salesTimerStart(g());
  tap(scene().child("mc_salestimer"));
  EXPECT_EQ(g().salesTimerMode, 0);
  EXPECT_EQ(scene().child("mc_mat_pause").x(), 0);
  tap(scene().at("mc_mat_pause.mc_unpause"));
  EXPECT_EQ(g().salesTimerMode, 1);
  EXPECT_EQ(scene().child("mc_mat_pause").x(), -1500);
  g().isTutorialModeNum = 1;
  tap(scene().child("mc_salestimer"));
  EXPECT_EQ(g().salesTimerMode, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, TheDeskNudgesBeginnersWhileTheBoardIsEmpty) {
  struct Case {
    int level, queued, shown;
    bool nudges;
  };
  for (const Case c :
       {Case{5, 0, 22, true}, Case{6, 0, 22, false}, Case{3, 1, 22, false}, Case{3, 0, 21, false}}) {
    SCOPED_TRACE(c.level * 100 + c.queued * 10 + c.shown);
    g().qmGameLevelNum = c.level;
    dayOpen();
    stage::Clip& desk = room().child("mc_clothdesk");
    desk.gotoAndStop(1);
    a().clothWorkBoardTypArray.assign(static_cast<std::size_t>(c.queued), "1");
    day::salesMenuMCMove(g(), c.shown);
    g().atelierClothDeskHint(g(), 1);
    EXPECT_EQ(desk.currentFrame() > 1, c.nudges);
    g().atelierClothDeskHint(g(), 0);
    EXPECT_EQ(desk.currentFrame(), 1);
    a().clothWorkBoardTypArray.clear();
    day::salesMenuMCClose(g());
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, TheOpeningAsksForTheHireStoryOnceAndShowingTheAtelierForItsOwn) {
  std::vector<std::pair<int, int>> asked;
  g().storyEventTyp1Proc = [&asked](game::mainclip&, int id) { asked.push_back({1, id}); };
  g().storyEventTyp2Proc = [&asked](game::mainclip&, int id) { asked.push_back({2, id}); };
  g().storyStaffEmployCheckNum = 12;
  dayOpen();
  EXPECT_EQ(g().storyStaffEmployCheckNum, 0);
  // The floor's own story first, then the atelier's opening, then the atelier shown.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 18}, {1, 20}, {2, 12}, {1, 20}}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, TheAutoMoveSwitchIsOnEachDayAndShowsOnlyWithAManager) {
  dayOpen();
  stage::Clip& toggle = scene().child("mc_clothautomoveclip");
  EXPECT_FALSE(toggle.visible());
  EXPECT_EQ(toggle.currentFrame(), 1);
  day::salesMenuMCClose(g());
  a().clothAutoMoveModeNum = 0;
  g().salesShopItemUsed[5] = 1;
  dayOpen();
  EXPECT_EQ(a().clothAutoMoveModeNum, 1);
  EXPECT_TRUE(scene().child("mc_item5effectclip").visible());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierShellTest, ALineUpOrLayoutSavedOverADayRedrawsTheAtelierAndNotOutsideIt) {
  int seated = 0, drawn = 0;
  g().atelierStaffReSet = [&seated](game::mainclip&) { ++seated; };
  g().atelierDecoReSet = [&drawn](game::mainclip&) { ++drawn; };
  g().atelierStaffLineAddimg = 2;
  server::zgQuillaModeStaffInfoSave(g(), {{"atelierStaffEmployArray", "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0"}});
  server::zgQuillaModeDecoInfoSave(g(), {{"atelierWallpaperApplyNum", "3"}});
  EXPECT_EQ(seated + drawn, 0);  // no day is mounted
  dayOpen();
  server::zgQuillaModeStaffInfoSave(g(), {{"atelierStaffEmployArray", "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0"}});
  server::zgQuillaModeDecoInfoSave(g(), {{"storeFloorApplyArray", ""}, {"atelierWallpaperApplyNum", "3"}});
  server::zgQuillaModeDecoInfoSave(g(), {{"atelierFloorApplyNum", ""}});  // nothing of the atelier's
  EXPECT_EQ(seated, 1);
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
