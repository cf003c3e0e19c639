// The sales floor's day: the set-up by store size, its offers and buy chance, the counters, the view's
// bounds, the furnishing, the language and the tear-down.
#include "floor/sales_floor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "day/day_clock.h"
#include "day/day_scenes.h"
#include "floor/counters.h"
#include "floor/floor_setup.h"
#include "floor/floor_teardown.h"
#include "floor/furnishing.h"
#include "floor/scene_bar.h"
#include "floor/view_drag.h"
#include "game/mainclip.h"
#include "rules/areas.h"
#include "stage/clip.h"
#include "support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// Works on the floor the launched game built for itself, unlike the floor fixture, which makes its
// own.
class SalesFloorTest : public GameFixture {
 protected:
  salesfloor::SalesFloor& floor() {
    // Looks the floor up on each call rather than keeping a pointer. An empty slot or a scene of
    // another type gives a null cast, and the throw then names the cause instead of letting a null
    // pointer be used.
    auto* f = dynamic_cast<salesfloor::SalesFloor*>(g().menuMC[21]);
    if (!f) throw std::runtime_error("the sales floor is not built");
    return *f;
  }
  stage::Clip& view() { return floor().storeclip(); }
  // A day opened on a store of this size, in this area, at this level.
  void openDay(int size, int area = 1, int level = 1) {
    // Size, area and level are stored before the rules call and the set-up, which work from these
    // globals. Calling this again without a running clock starts a fresh day.
    g().storeSizeTypNum = size;
    g().mapAreaNum = area;
    g().qmGameLevelNum = level;
    g().mapStoreMenuNum = 21;
    rules::storeSizeTypFlWaMaxnumSet(g());
    floor().salesInitSet(g());
    day::salesSceneFrameArm(g(), 21);  // the day's frame, as the mount arms it
  }
  // Counts the visible clips from the first to the last number, both included.
  int shown(const std::string& stem, int from, int to) {
    int n = 0;
    for (int k = from; k <= to; ++k) n += view().child(stem + std::to_string(k)).visible() ? 1 : 0;
    return n;
  }
};

// Opens and closes a day for each size on the same floor. Because the sizes follow one another,
// the check for one picture per tile also shows that the previous day left nothing behind: a
// leftover would make two.
TEST_F(SalesFloorTest, EachStoreSizeShowsItsTilesWallsRacksAndPlaces) {
  struct Row {
    int size, extraTiles, extraPanels, plainTiles, plainPanels;
    bool rack3, sundry2;
    double counterX, viewY;
  };
  // Each row gives the size, the visible counts, the two optional racks and the positions. Size 2
  // adds 13 tiles, 2 panels and the third cloth rack; size 3 brings 28 tiles, 4 panels and the
  // second sundry rack as well.
  const Row rows[] = {{1, 0, 0, 0, 0, false, false, 284, 30},
                      {2, 13, 2, 13, 2, true, false, 267, 30},
                      {3, 28, 4, 28, 4, true, true, 228, -50}};
  for (const Row& r : rows) {
    openDay(r.size);
    EXPECT_EQ(shown("mc_floor", 37, 64), r.extraTiles) << r.size;
    EXPECT_EQ(shown("mc_wallpaper", 13, 16), r.extraPanels) << r.size;
    EXPECT_EQ(shown("mc_defaultfloor", 1, 28), r.plainTiles) << r.size;
    EXPECT_EQ(shown("mc_defaultwallpaper", 1, 4), r.plainPanels) << r.size;
    EXPECT_EQ(view().child("mc_defaultround").currentFrame(), r.size);
    EXPECT_EQ(view().child("mc_clothrack3").visible(), r.rack3) << r.size;
    EXPECT_EQ(view().child("btn_blank_clothrack3").visible(), r.rack3) << r.size;
    EXPECT_EQ(view().child("mc_sundryrack2").visible(), r.sundry2) << r.size;
    EXPECT_EQ(view().child("btn_blank_sundryrack2").visible(), r.sundry2) << r.size;
    EXPECT_EQ(view().child("mc_counter1").x(), r.counterX) << r.size;
    EXPECT_EQ(view().x(), 83);
    EXPECT_EQ(view().y(), r.viewY) << r.size;
    // Every tile and panel in use holds one picture of its theme.
    for (int n = 1; n <= g().currentStoreFloorMaxNum; ++n)
      EXPECT_EQ(view().at("mc_floor" + std::to_string(n) + ".mc_load").children().size(), 1u) << n;
    floor().salesOutSet(g());
    for (int n = 1; n <= g().currentStoreFloorMaxNum; ++n)
      EXPECT_TRUE(view().at("mc_floor" + std::to_string(n) + ".mc_load").children().empty()) << n;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// With isSalesStoreNum at 1 the set-up must leave the day alone, so the 50 gold and the moved view
// survive. With the clock stopped, the same call would reset both.
TEST_F(SalesFloorTest, TheSetUpWaitsWhileTheClockRuns) {
  openDay(1);
  salesfloor::salesCounterShow(floor(), salesfloor::DayCounter::Gold, 50);
  view().setPos(200, 0);
  g().isSalesStoreNum = 1;
  floor().salesInitSet(g());
  EXPECT_EQ(floor().goldSalesNum, 50);
  EXPECT_EQ(view().x(), 200);
}

TEST_F(SalesFloorTest, TheAreaRaisesTheBuyChanceOnceADay) {
  g().salesShopItemSelect[6] = 0;  // no shopping spree
  // The chance is 35 in areas 1 and 5, 40 in 6 and 9, and 30 in 10 and 18, so the rows test both
  // sides of each change.
  const std::pair<int, int> rows[] = {{1, 35}, {5, 35}, {6, 40}, {9, 40}, {10, 30}, {18, 30}};
  for (auto [area, chance] : rows) {
    openDay(1, area);
    EXPECT_EQ(floor().customerClothBuyPer, chance) << area;
    // Furnishing again during the day must not add the area's share a second time.
    salesfloor::storeDecoReSet(floor());
    EXPECT_EQ(floor().customerClothBuyPer, chance) << area;
    floor().salesOutSet(g());
  }
  // A day with a shopping spree (chosen and held) starts from 100.
  g().salesShopItemSelect[6] = 1;
  // The spree is at index 6 in the selection but at index 5 in the held list, and both must be
  // set. Area 6 adds 10: 100 + 10 gives 110, just as 30 + 10 gives the usual 40.
  g().shopItemHoldInfoArray = {0, 0, 0, 0, 0, 1, 0, 0};
  openDay(1, 6);
  EXPECT_EQ(floor().customerClothBuyPer, 110);
  floor().salesOutSet(g());
}

// Frame 1 of the warehouse offer shows the level it needs, 3, and frame 2 its price, 30000. The
// offer for the additional warehouse stays on frame 1 until the first one is owned, and each offer
// disappears once its warehouse is bought.
TEST_F(SalesFloorTest, WarehouseOffersFollowLevelAndOwnership) {
  struct Row {
    int level, owned, addOwned;
    bool offer;
    int frame;
    std::string text;
    bool addOffer;
    int addFrame;
  };
  const Row rows[] = {{2, 0, 0, true, 1, "3", true, 1},
                      {3, 0, 0, true, 2, "30000", true, 1},
                      {3, 1, 0, false, 0, "", true, 2},
                      {9, 1, 1, false, 0, "", false, 0}};
  for (const Row& r : rows) {
    // Ownership is set before the day opens, because the set-up decides from it which offers to
    // show.
    g().warehouseHoldNum = r.owned;
    g().warehouseAddHoldNum = r.addOwned;
    openDay(1, 1, r.level);
    stage::Clip& offer = floor().clip().child("mc_unlockwarehouse");
    stage::Clip& added = floor().clip().child("mc_unlockaddwarehouse");
    EXPECT_EQ(offer.visible(), r.offer) << r.level;
    // Frame and text are compared only for a visible offer; a hidden one has 0 and an empty text
    // in its row.
    if (r.offer) {
      EXPECT_EQ(offer.currentFrame(), r.frame) << r.level;
      EXPECT_EQ(offer.child("txt_level").text(), r.text);
    }
    EXPECT_EQ(added.visible(), r.addOffer);
    if (r.addOffer) {
      EXPECT_EQ(added.currentFrame(), r.addFrame);
    }
    floor().salesOutSet(g());
  }
}

TEST_F(SalesFloorTest, ABuyableOfferFillsThePurchaseInThePlayersLanguage) {
  g().warehouseHoldNum = 0;
  openDay(1, 1, 2);
  g().shopItemNo = 0;
  // At level 2 the warehouse still needs level 3, so the tap must leave the purchase untouched.
  salesfloor::mcUnlockwarehouse(floor(), 1);  // locked: nothing
  EXPECT_EQ(g().shopItemNo, 0);
  const std::pair<int, const char*> rows[] = {{1, "Open Warehouse"}, {2, "Opening additional warehouse"}};
  g().gameLanguage = "en";
  for (auto [w, name] : rows) {
    // Called directly, this fills the purchase without the level check the tap makes, so level 2
    // is enough here. Warehouse 1 becomes item 2 at 30000 and warehouse 2 item 7 at 100000.
    salesfloor::warahouseOpenProc(floor(), w);
    EXPECT_EQ(g().shopItemTyp, 6);
    EXPECT_EQ(g().shopItemNo, w == 1 ? 2 : 7);
    EXPECT_EQ(g().shopItemName, name);
    EXPECT_EQ(g().shopItemPriceTyp, 2);
    EXPECT_EQ(g().shopItemPrice, w == 1 ? 30000 : 100000);
    EXPECT_EQ(g().isMessageFrame, "shopitembuy");
  }
  // Once warehouse 1 is bought the second one is for sale, and the bar's warehouse button works.
  salesfloor::warehouseUnlockViewSet(floor(), 1);
  EXPECT_FALSE(floor().clip().child("mc_unlockwarehouse").visible());
  EXPECT_EQ(floor().clip().child("mc_unlockaddwarehouse").currentFrame(), 2);
}

// Gold adds up over calls, 120 + 35 = 155, and the counter's clip plays. Experience arrives
// through the game's expSalesProc hook, which must reach the same floor, while passion stays at 0.
TEST_F(SalesFloorTest, CountersAddUpAndPulse) {
  openDay(1);
  salesfloor::salesCounterShow(floor(), salesfloor::DayCounter::Gold, 120);
  salesfloor::salesCounterShow(floor(), salesfloor::DayCounter::Gold, 35);
  g().expSalesProc(g(), 7);
  EXPECT_EQ(floor().clip().child("txt_goldsales").text(), "155");
  EXPECT_EQ(floor().clip().child("txt_expsales").text(), "7");
  EXPECT_EQ(floor().clip().child("txt_passionsales").text(), "0");
  EXPECT_TRUE(floor().clip().child("mc_goldsalesclip").isPlaying());
  // No clock was started, so a second opening is a new day and clears the counters.
  openDay(1);
  EXPECT_EQ(floor().clip().child("txt_goldsales").text(), "0");
}

TEST_F(SalesFloorTest, TheViewStaysWithinItsBounds) {
  struct Row {
    double x, y, wantX, wantY;
  };
  // The view may move from -77 to 343 across and from -110 to 110 down. A place outside is pulled
  // to the nearest limit, 400 to 343 for example, and one inside, such as (10, 20), stays as it
  // is.
  const Row rows[] = {
      {400, 0, 343, 0}, {-100, 0, -77, 0}, {83, 200, 83, 110}, {83, -300, 83, -110}, {10, 20, 10, 20}};
  for (const Row& r : rows) {
    view().setPos(r.x, r.y);
    salesfloor::buildAreaCheck(view());
    EXPECT_EQ(view().x(), r.wantX);
    EXPECT_EQ(view().y(), r.wantY);
  }
}

TEST_F(SalesFloorTest, RackThemeSixMovesTheMaskAndNoThemeDrawsNothing) {
  // Entry 0 is the rack theme and entry 1 the fitting room's, where 0 means no theme.
  g().storeDecoApplyArray = {6, 0, 3, 3, 0, 0, 0, 0, 0, 0};
  openDay(1);
  stage::Clip& rack = view().child("mc_clothrack1");
  EXPECT_EQ(rack.child("mc_mask").x(), -71);
  EXPECT_EQ(rack.child("mc_mask").y(), -119);
  EXPECT_EQ(rack.child("mc_load").children().size(), 1u);
  EXPECT_TRUE(view().at("mc_dressroom1.mc_load").children().empty());
  g().storeDecoApplyArray = {2, 4, 3, 3, 0, 0, 0, 0, 0, 0};
  salesfloor::storeDecoReSet(floor());
  // Theme 2 puts the mask back at -91, so the shift for theme 6 must not outlast a change of
  // theme. The holder still has one picture because the new one replaces the old.
  EXPECT_EQ(rack.child("mc_mask").x(), -91);
  EXPECT_EQ(rack.child("mc_load").children().size(), 1u);
  // The fitting room shows the scene's own picture of its theme, the one whose curtain plays.
  ASSERT_EQ(view().at("mc_dressroom1.mc_load").children().size(), 1u);
  EXPECT_EQ(view().at("mc_dressroom1.mc_load").children().front(), floor().ddressroom[4]);
  salesfloor::salesDressRoomClipMoveProc(floor(), 4);
  EXPECT_TRUE(floor().ddressroom[4]->isPlaying());
}

TEST_F(SalesFloorTest, TheBoostsTutorialOpensOnADayFromTheMapAndAMissionlessDayForgetsTheLastMission) {
  std::vector<int> opened;
  // Records the number of each tutorial asked for, so the test can check which one opened.
  g().tutoMCOpen = [&opened](game::mainclip&, int n) { opened.push_back(n); };
  // Marks the tutorials as seen except index 21, which belongs to tutorial 22: the list counts
  // from 0, the tutorials from 1.
  g().tutorialDataInfoArray.assign(40, 1);
  g().tutorialDataInfoArray[21] = 0;
  g().gameMenuNum = 1;
  openDay(1);
  EXPECT_EQ(opened, std::vector<int>{22});
  floor().salesOutSet(g());
  g().isTutorialModeNum = 1;
  // Leaves the traces of an earlier mission, with its pop-up in view at 0. A day without a mission
  // has to clear the three values and move the pop-up away to -1000.
  g().salesMissionOk = 1;
  g().salesMissionTyp = 2;
  g().salesMissionProgressNum = 3;
  floor().clip().child("mc_missionpopup").setX(0);
  openDay(1);
  EXPECT_EQ(g().salesMissionOk, 0);
  EXPECT_EQ(g().salesMissionTyp, 0);
  EXPECT_EQ(g().salesMissionProgressNum, 0);
  EXPECT_EQ(floor().clip().child("mc_missionpopup").x(), -1000);
  EXPECT_FALSE(floor().clip().child("mc_missionview").visible());
}

TEST_F(SalesFloorTest, TheLanguageSwitchesTheFloorsTexts) {
  // English uses frame 2 and Korean frame 1; French, which has no frame of its own here, falls
  // back to 1. Starting with English proves that the texts also switch back.
  const std::pair<const char*, int> rows[] = {{"en", 2}, {"ko", 1}, {"fr", 1}};
  for (auto [language, frame] : rows) {
    g().gameLanguage = language;
    salesfloor::gameLanguageStoreSet(floor());
    EXPECT_EQ(floor().clip().at("mc_missionpopup.mc_textclip").currentFrame(), frame) << language;
    EXPECT_EQ(floor().clip().at("mc_clothrackclip.btn_category2.mc_textclip").currentFrame(), frame);
  }
}

TEST_F(SalesFloorTest, TheTearDownEndsAPausedClosedDayWithEmptyHolders) {
  g().storeFloorApplyArray.assign(64, 0);  // a floor with nothing laid: its holders are empty
  openDay(2);
  stage::Clip& close = floor().clip().child("btn_move1");
  // Puts the button on its second frame, so the tear-down has something to return to frame 1.
  close.gotoAndStop(2);
  g().isSalesStoreNum = 1;
  day::salesTimerPauseProc(g(), 0);
  EXPECT_EQ(floor().clip().child("mc_mat_pause").x(), 0);
  floor().salesOutSet(g());
  // The tear-down must stop the clock itself: while this stays 1, the next day's set-up would do
  // nothing.
  EXPECT_EQ(g().isSalesStoreNum, 0);
  EXPECT_EQ(close.currentFrame(), 1);
  // The pause cover lies over the scene at 0 and is parked at -1500; left at 0 it would still
  // cover the next day.
  EXPECT_EQ(floor().clip().child("mc_mat_pause").x(), -1500);
  EXPECT_TRUE(view().at("mc_counter1.mc_load").children().empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SalesFloorTest, ThePauseNeedsARunningDayAndTheResumeAStartedClock) {
  g().tutorialDataInfoArray.assign(40, 1);  // no tutorial over the day: one would hold the pause
  openDay(1);
  g().salesTimerMode = 0;
  day::salesTimerPauseTap(g(), floor().clip().child("btn_move1"));  // before the clock's start
  EXPECT_EQ(g().salesTimerMode, 0);
  g().isSalesStoreNum = 1;
  g().salesTimerMode = 1;
  // With the day running, the tap takes the timer mode from 1 to 0, and the resume below brings it
  // back to 1.
  day::salesTimerPauseTap(g(), floor().clip().child("btn_move1"));
  EXPECT_EQ(g().salesTimerMode, 0);
  day::salesTimerUnPauseTap(g());
  EXPECT_EQ(g().salesTimerMode, 1);
  g().isSalesStoreNum = 0;  // a pause from leaving the app before the clock started
  g().salesTimerMode = 0;
  // The resume checks isSalesStoreNum first, so the timer can't be set going on a day that has not
  // started.
  day::salesTimerUnPauseTap(g());
  EXPECT_EQ(g().salesTimerMode, 0);
}

TEST_F(SalesFloorTest, ASideMenuOpensItsMenuOnceAtTheEndOfItsSlide) {
  openDay(1);
  stage::Clip& deco = floor().clip().child("mc_menuclip3");
  salesfloor::mcMenuclipProc(floor(), 3);
  // Two steps leave the slide unfinished, so the next press on the same menu comes too early and
  // must be ignored.
  steps(2);
  salesfloor::mcMenuclipProc(floor(), 3);  // a second press while it slides
  salesfloor::mcMenuclipProc(floor(), 5);
  EXPECT_EQ(floor().menuClipNum, 5);  // the shop's slide has started too
  steps(20);
  EXPECT_EQ(deco.currentFrame(), 1);
  // Menu 3 opens once despite the second press, and although menuClipNum already says 5. Each
  // slide must therefore remember its own menu and not read the shared number at its end.
  EXPECT_EQ(std::count(log.begin(), log.end(), "open 3"), 1);
  EXPECT_EQ(g().salesDecoStaffMenuNum, 1);
  EXPECT_EQ(g().recordCollectionMenuNum, 0);
}

TEST_F(SalesFloorTest, TheBarSkipsAWarehouseThatIsStillOnOffer) {
  g().warehouseHoldNum = 0;
  openDay(1, 1, 3);
  // Sounds serve as the sign that a bar button acted. Those made while the day opened are cleared
  // first, so an empty list afterwards means both presses were skipped.
  audio->calls.clear();
  salesfloor::mcMenuProc(floor(), 23);
  salesfloor::mcMenuProc(floor(), 24);
  EXPECT_TRUE(audio->calls.empty());
  // Level 3 only makes the warehouse buyable; it takes this unlock call to let button 23 respond.
  salesfloor::warehouseUnlockViewSet(floor(), 1);
  salesfloor::mcMenuProc(floor(), 23);
  EXPECT_FALSE(audio->calls.empty());
}

}  // namespace
