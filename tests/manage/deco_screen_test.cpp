// The decoration screen's shell, preview and item panel: the store preview by store size with one picture a
// layer however it was left, the level marks, the panel's cases for floors, fixtures and the atelier, the
// story's half price, the kind a tab opens on, the strips' drag and every way out over the map or a day.
#include "manage/deco_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/decoration.h"
#include "game/device_events.h"
#include "guidance/tutorial.h"
#include "manage/manage_fixture.h"
#include "stage/symbol.h"
#include "widgets/drag_list.h"

namespace {

using stage::Clip;

// The tests read the screen through its clip tree, so they check what is drawn as well as the
// fields behind it. The base fixture starts at level 1, in area 1, with store size 1 and the
// tutorials marked as seen; a test that needs another record sets it before openDeco, which draws
// from the record.
class DecoScreenTest : public testing_support::ManageFixture {
 protected:
  // Every picture in the store preview's layers.
  int pictures() { return countIn(deco->viewclip1()); }
  // Walks down the tree but stops at a load clip, adding its direct children without entering
  // them. An empty layer adds 0 and a layer holding two pictures adds 2, so a picture left behind
  // by an earlier drawing raises the total.
  static int countIn(const Clip& c) {
    int n = 0;
    for (const auto& child : c.children()) {
      if (child->name() == "mc_load" || child->name() == "mc_load2")
        n += static_cast<int>(child->children().size());
      else
        n += countIn(*child);
    }
    return n;
  }
  // The screen counts as open while its clip hangs on the game's menu clip.
  bool attached() { return deco->clip().parent() == g().mc_menuloadclip; }
  bool buyShown() { return panel().child("btn_decoitembuy").visible(); }
  // The cases below expect frame 1 for buying a floor, 2 for laying a spare copy and 3 for an
  // atelier design not yet held. The frame says nothing about visibility, so callers check
  // buyShown first.
  int buyFrame() { return panel().child("btn_decoitembuy").currentFrame(); }
  std::string price() { return panel().child("txt_price").text(); }
};

// The store size has to be set before the opening, since the opening places and fills the preview
// for it. The three rows go through one screen object in turn, so a layer not emptied by leave
// would also spoil the next row's count.
TEST_F(DecoScreenTest, ThePreviewHoldsOnePictureALayerAtEveryStoreSizeAndLeavingEmptiesIt) {
  struct Case {
    int size, pictures;
    double x, y, scale;
    bool tile49, tile64, rack3, sundry2;
  };
  for (const Case& c :
       {Case{1, 56, 83, 0, 1, false, false, false, false}, Case{2, 73, 83, -50, 1, true, false, true, false},
        Case{3, 91, 133, 30, 0.8, true, true, true, true}}) {
    SCOPED_TRACE(c.size);
    storeSize(c.size);
    openDeco();
    Clip& view = deco->viewclip1();
    EXPECT_EQ(pictures(), c.pictures);
    EXPECT_EQ(view.x(), c.x);
    EXPECT_EQ(view.y(), c.y);
    EXPECT_EQ(view.scaleX(), c.scale);
    EXPECT_EQ(view.child("mc_floor49").visible(), c.tile49);
    EXPECT_EQ(view.child("mc_floor64").visible(), c.tile64);
    EXPECT_EQ(view.child("mc_clothrack3").visible(), c.rack3);
    EXPECT_EQ(view.child("mc_sundryrack2").visible(), c.sundry2);
    EXPECT_EQ(view.child("mc_defaultround").currentFrame(), c.size);
    // Opened again without leaving (a shortage dialog's way to the shop): still one picture a layer.
    deco->open(g());
    // Filling the layers without clearing them first would give 112 here at size 1 instead of 56.
    EXPECT_EQ(pictures(), c.pictures);
    deco->leave(g());
    EXPECT_EQ(pictures(), 0);
  }
}

TEST_F(DecoScreenTest, AnAppliedFloorOfNoDesignLeavesItsTileEmptyAndTheLayersStillClear) {
  g().storeFloorApplyArray.assign(64, 0);
  // The array counts from 0 and the tile clips from 1, so entry 4 is mc_floor5. The other entries
  // hold 0, which means no design.
  g().storeFloorApplyArray[4] = 28;
  g().storeDecoApplyArray[0] = 6;
  openDeco();
  Clip& view = deco->viewclip1();
  EXPECT_EQ(view.at("mc_floor1.mc_load").children().size(), 0u);
  ASSERT_EQ(view.at("mc_floor5.mc_load").children().size(), 1u);
  EXPECT_EQ(view.at("mc_floor5.mc_load").children()[0]->symbol()->name, "floor28");
  EXPECT_TRUE(view.at("mc_clothrack1.mc_mask").visible());  // rack design 6 stands on its narrower frame
  // One floor tile, twelve wallpaper panels and eight fixture pictures make 21. That is the 56 of
  // a full size 1 store less the 35 floor tiles that have no design.
  EXPECT_EQ(pictures(), 1 + 12 + 4 + 1 + 3);
  // Giving tile 1 a design and refreshing without a new opening must fill that tile and still
  // leave one picture, not two, in tile 5. The screen's previous and current copies both follow
  // the record.
  g().storeFloorApplyArray[0] = 3;
  deco->decoFloorWallpaperInfoSet(1, 1);
  EXPECT_EQ(view.at("mc_floor1.mc_load").children().size(), 1u);
  EXPECT_EQ(view.at("mc_floor5.mc_load").children().size(), 1u);
  EXPECT_EQ(deco->prevDecoNum1_1[0], 3);
  EXPECT_EQ(deco->currentDecoNum1_1[0], 3);
  deco->leave(g());
  EXPECT_EQ(pictures(), 0);
}

// A mark goes as soon as the game level reaches the number written on it. At level 3 marks 1 to 4
// are hidden, and so is mark 11, which stands last but also reads 3; marks 5 to 10 stay until
// levels 5, 7 and 8.
TEST_F(DecoScreenTest, TheLevelMarksShowTheLevelsTheStoreListStillWaitsFor) {
  struct Case {
    int level;
    std::vector<int> shown;  // marks 1..11 shown
  };
  const std::vector<std::string> texts = {"2", "2", "3", "3", "5", "5", "7", "7", "8", "8", "3"};
  for (const Case& c :
       {Case{1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, Case{2, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        Case{3, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}}, Case{5, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0}},
        Case{7, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}}, Case{8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.level);
    g().qmGameLevelNum = c.level;
    openDeco();
    deco->categoryMenuSet(2);  // the atelier has no marks and leaves the store's as they are
    for (int m = 1; m <= 11; ++m) {
      Clip& mark = deco->menuStrip(1).child("mc_unlock_deco" + std::to_string(m));
      // Marks are numbered from 1 while both tables count from 0, hence the m - 1.
      EXPECT_EQ(mark.visible(), c.shown[static_cast<std::size_t>(m - 1)] == 1) << m;
      if (mark.visible()) {
        EXPECT_EQ(mark.child("txt_level").text(), texts[static_cast<std::size_t>(m - 1)]) << m;
      }
    }
    deco->leave(g());
  }
}

// The store has 36 tiles here. With 3 copies held and 2 laid one is spare, so the button lays it
// and the price stays in view; with 40 held the price goes too. With 36 held and 36 laid there is
// nothing to buy or lay, and the button is hidden.
TEST_F(DecoScreenTest, TheFloorPanelBuysWhileEveryCopyHeldIsLaidAndLaysASpareOneFree) {
  struct Case {
    int held, laid;  // copies of design 2 held, and tiles that show it
    bool priceShown;
    int mode, button;  // button 0: hidden
  };
  for (const Case& c : {Case{0, 0, true, 1, 1}, Case{3, 3, true, 1, 1}, Case{3, 2, true, 2, 2},
                        Case{40, 0, false, 2, 2}, Case{36, 36, false, 7, 0}}) {
    SCOPED_TRACE(std::to_string(c.held) + " held, " + std::to_string(c.laid) + " laid");
    g().storeDecoHoldArray1[1] = c.held;
    // The other tiles get design 1, so exactly c.laid tiles show design 2.
    g().storeFloorApplyArray.assign(64, 1);
    for (int t = 0; t < c.laid; ++t) g().storeFloorApplyArray[static_cast<std::size_t>(t)] = 2;
    openDeco();
    // 7 is neither of the modes the panel sets, so it shows whether the panel wrote one. In the
    // last case it must survive.
    deco->floorInstallMode = 7;
    deco->decoInfoViewProc(2);
    EXPECT_EQ(price(), c.priceShown ? "100" : "");
    EXPECT_EQ(panel().child("mc_pricetyp").visible(), c.priceShown);
    EXPECT_EQ(panel().child("txt_hold").text(), std::to_string(c.held));
    EXPECT_TRUE(panel().child("mc_hold").visible());
    EXPECT_EQ(deco->floorInstallMode, c.mode);
    EXPECT_EQ(buyShown(), c.button != 0);
    if (c.button != 0) {
      EXPECT_EQ(buyFrame(), c.button);
    }
    // Viewing a design also fills the selection record, from which the purchase takes its kind,
    // design and price.
    EXPECT_EQ(g().decoItemNum, 2);
    EXPECT_EQ(g().decoItemSub, 1);
    EXPECT_EQ(g().decoItemPrice, 100);
    EXPECT_EQ(g().decoItemName, "러스틱 바닥");
    deco->leave(g());
  }
}

// Of the designs walked, 3 to 12 and 14 are locked at level 1, and level 2 opens 3 and 4 alone.
// The price is checked in the same pass because a locked design must still show what it costs.
TEST_F(DecoScreenTest, TheBuyButtonWaitsForTheLevelOfTheDesignsPosition) {
  openDeco();
  deco->subMenuSet(3);
  for (int level : {1, 2}) {
    g().qmGameLevelNum = level;
    for (int item = 2; item <= 28; ++item) {
      deco->decoInfoViewProc(item);
      const bool locked = (item >= 3 && item <= 12) || item == 14;
      const bool opened = level == 2 && (item == 3 || item == 4);
      EXPECT_EQ(buyShown(), !locked || opened) << "level " << level << " item " << item;
      EXPECT_FALSE(price().empty());  // the lock hides only the button
    }
  }
  // Entry 4 is design 5. Once it is held, a sufficient level must not bring the button back: the
  // hold mark takes the place of the price.
  g().storeDecoHoldArray3[4] = 1;
  g().qmGameLevelNum = 10;
  deco->decoInfoViewProc(5);
  EXPECT_FALSE(buyShown());
  EXPECT_TRUE(panel().child("mc_hold").visible());
  EXPECT_EQ(price(), "");
}

// Floor design 5 is missing in area 4 and held in area 5, so a floor or wallpaper comes with the
// area of its own number. Box and desk have design 1 in area 1, while desk design 2 comes in area
// 10 and box design 2 is still missing in area 9.
TEST_F(DecoScreenTest, TheAtelierHoldsItsDesignsByAreaAndTheBasicBoxAndDeskFromTheStart) {
  struct Case {
    int area, kind, item;
    bool held;
  };
  for (const Case& c :
       {Case{4, 1, 5, false}, Case{5, 1, 5, true}, Case{18, 2, 18, true}, Case{1, 3, 1, true},
        Case{1, 4, 1, true}, Case{9, 3, 2, false}, Case{10, 4, 2, true}, Case{17, 3, 10, false}}) {
    SCOPED_TRACE(std::to_string(c.area) + ": kind " + std::to_string(c.kind) + " item " +
                 std::to_string(c.item));
    g().mapAreaNum = c.area;
    g().qmGameLevelNum = 1;
    openDeco();
    deco->categoryMenuSet(2);
    deco->subMenuSet(c.kind);
    deco->decoInfoViewProc(c.item);
    EXPECT_EQ(panel().child("mc_hold").visible(), c.held);
    EXPECT_EQ(buyShown(), !c.held);
    if (!c.held) {
      EXPECT_EQ(buyFrame(), 3);
    }
    EXPECT_EQ(price(), "");
    // The rule that counts holdings has to agree with what the panel shows, and gives 1 or 0 for
    // the atelier.
    EXPECT_EQ(manage::decoHeldNum(g(), 2, c.kind, c.item), c.held ? 1 : 0);
    deco->leave(g());
  }
  // The opening gives the areas reached, and leaves the entries beyond the eighteenth alone.
  g().atelierDecoHoldArray1.assign(20, 0);
  // Twenty entries are two more than the areas reached, so a fill running past the eighteenth
  // would show as a 1 in the last two.
  g().mapAreaNum = 18;
  openDeco();
  EXPECT_EQ(g().atelierDecoHoldArray1,
            std::vector<int>({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
}

// Scope 1 halves design 8 of a fixture kind and leaves design 7 at 20. Scope 2 halves the other
// fixtures too, but floors and wallpapers, kinds 1 and 2, keep 180 and 400 under either scope.
TEST_F(DecoScreenTest, TheStoryHalvesFixturesOnlyDesignEightOrAll) {
  struct Case {
    int scope, kind, item;
    long long price;
  };
  for (const Case& c : {Case{1, 3, 8, 1750}, Case{1, 3, 7, 20}, Case{1, 1, 8, 180}, Case{2, 3, 4, 7},
                        Case{2, 4, 2, 9}, Case{2, 2, 8, 400}}) {
    SCOPED_TRACE(std::to_string(c.scope) + ": kind " + std::to_string(c.kind) + " item " +
                 std::to_string(c.item));
    g().storyEventDiscountTypNum7 = 1;
    g().storyEventDiscountTypNum7_1 = c.scope;
    openDeco();
    deco->subMenuSet(c.kind);
    deco->decoInfoViewProc(c.item);
    // The record and the panel must carry the same reduced price, since the purchase pays what the
    // record says.
    EXPECT_EQ(g().decoItemPrice, c.price);
    EXPECT_EQ(price(), std::to_string(c.price));
    deco->leave(g());
  }
}

TEST_F(DecoScreenTest, AKindOpensOnItsRecordedDesignAndATabOnItsFirstKind) {
  // Fixture kinds start at 3, so entry 0 is the applied design of kind 3, and tapping that kind
  // must open on 5.
  g().storeDecoApplyArray[0] = 5;
  g().storeFloorApplyArray.assign(64, 7);
  g().atelierMaterialBoxApplyNum = 3;
  openDeco();
  EXPECT_EQ(deco->categoryItemNum, 1);
  tap(panel().child("mc_menu1_3"));
  EXPECT_EQ(deco->categorySubMenuNum, 3);
  EXPECT_EQ(deco->categoryItemNum, 5);
  EXPECT_EQ(deco->menuStrip(1).currentFrame(), 3);
  // Frame 2 marks the chosen slot, and the other slots go back to frame 1.
  EXPECT_EQ(deco->menuStrip(1).child("mc_dpbg5").currentFrame(), 2);
  EXPECT_EQ(deco->menuStrip(1).child("mc_dpbg1").currentFrame(), 1);
  tap(at("mc_menu2"));
  EXPECT_EQ(deco->categoryMenuNum, 2);
  EXPECT_EQ(deco->categorySubMenuNum, 1);
  EXPECT_TRUE(deco->viewclip2().visible());
  EXPECT_FALSE(deco->viewclip1().visible());
  EXPECT_FALSE(panel().child("mc_menu1_1").visible());
  tap(panel().child("mc_menu2_3"));
  EXPECT_EQ(deco->categoryItemNum, 3);
  EXPECT_EQ(deco->viewclip2().child("mc_materialbox").currentLabel(), "mb3");
  // The box and desk have ten designs: the strip shows no more slots than that.
  EXPECT_FALSE(deco->menuStrip(2).child("btn_blank11").visible());
  // A tap that acts would play a sound, so an unchanged count shows that the tab returned early,
  // and the kind stays at 3 instead of falling back to 1.
  const std::size_t sounds = audio->calls.size();
  tap(at("mc_menu2"));  // the tab already chosen does nothing
  EXPECT_EQ(audio->calls.size(), sounds);
  EXPECT_EQ(deco->categorySubMenuNum, 3);
  tap(at("mc_menu1"));
  EXPECT_EQ(deco->categorySubMenuNum, 1);
  EXPECT_EQ(deco->categoryItemNum, 1);  // the floor, a design per tile, opens on the first
}

// The pulls of 3000 and 5000 are far longer than the ranges, so the strip must stop at its ends:
// 150 on the right, and -1115 or -530 on the left depending on the list. The 40 downward must not
// move it off y 27.
TEST_F(DecoScreenTest, TheStripsDragSidewaysWithinTheirRanges) {
  openDeco();
  for (int list : {1, 2}) {
    SCOPED_TRACE(list);
    if (list == 2) deco->categoryMenuSet(2);
    Clip& strip = deco->menuStrip(list);
    const stage::Rect b = strip.child("btn_blank1").stageBounds();
    const stage::Point from{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(from);
    steps(1);
    // Despite its name, this field keeps the strip's x at the moment of the press.
    EXPECT_EQ(deco->menuOldYPos[static_cast<std::size_t>(list)], strip.x());
    app->stage.pointerMove({from.x - 3000, from.y + 40});
    steps(1);
    app->stage.pointerUp({from.x - 3000, from.y + 40});
    steps(1);
    EXPECT_EQ(strip.x(), list == 1 ? -1115 : -530);
    EXPECT_EQ(strip.y(), 27);
    app->stage.pointerDown(from);
    app->stage.pointerMove({from.x + 5000, from.y});
    app->stage.pointerUp({from.x + 5000, from.y});
    steps(1);
    EXPECT_EQ(strip.x(), 150);
  }
  // The strips keep their place from one opening to the next.
  deco->menuClip(1).moveTo(-300);
  deco->leave(g());
  // A closed screen must stop listening, or its strips would still take drags meant for another
  // screen; opening it turns the listening on again.
  EXPECT_FALSE(deco->menuClip(1).listening());
  game::menuProc(g(), 1);
  openDeco();
  EXPECT_EQ(deco->menuStrip(1).x(), -300);
  EXPECT_TRUE(deco->menuClip(1).listening());
}

// Floors and wallpapers outside 1 to 18 fall back to label 0, while box and desk numbers outside 1
// to 10 fall back to design 1. So 19 draws fl0 and box 11 draws mb1.
TEST_F(DecoScreenTest, TheAtelierPreviewShowsItsAppliedDesignsAndNoneOrTheBasicOnesOutsideThem) {
  struct Case {
    int floor, wall, box, desk;
    const char *floorLabel, *wallLabel, *boxLabel, *deskLabel;
  };
  for (const Case& c :
       {Case{7, 18, 10, 4, "fl7", "wa18", "mb10", "cd4"}, Case{0, 0, 0, 0, "fl0", "wa0", "mb1", "cd1"},
        Case{19, -1, 11, 12, "fl0", "wa0", "mb1", "cd1"}}) {
    SCOPED_TRACE(c.floorLabel);
    g().atelierFloorApplyNum = c.floor;
    g().atelierWallpaperApplyNum = c.wall;
    g().atelierMaterialBoxApplyNum = c.box;
    g().atelierClothDeskApplyNum = c.desk;
    deco->decoInfoSet(2);
    Clip& view = deco->viewclip2();
    EXPECT_EQ(view.child("mc_floor1").currentLabel(), c.floorLabel);
    EXPECT_EQ(view.child("mc_floor36").currentLabel(), c.floorLabel);
    EXPECT_EQ(view.child("mc_wallpaper12").currentLabel(), c.wallLabel);
    EXPECT_EQ(view.child("mc_materialbox").currentLabel(), c.boxLabel);
    EXPECT_EQ(view.at("mc_clothdesk.mc_desk").currentLabel(), c.deskLabel);
    // The screen's copy keeps the recorded number even when the preview cannot draw it, as with
    // 19.
    EXPECT_EQ(deco->currentDecoNum2[1], c.floor);
  }
}

// From the map, closing returns to menu 1 and redraws nothing. Over a day it leaves the menu
// number at 0, clears the day's own menu selector and calls both redraw hooks once, so the day
// shows what was changed.
TEST_F(DecoScreenTest, CloseGoesBackToTheMapOrToTheDayWhichTakesTheFurnishingAgain) {
  openDeco();
  tap(at("mc_menu3"));
  EXPECT_EQ(g().gameMenuNum, 1);
  EXPECT_FALSE(attached());
  EXPECT_EQ(pictures(), 0);
  EXPECT_EQ(storeRedraws, 0);
  EXPECT_EQ(audio->calls.back().name, "efs_7");

  g().mapStoreMenuNum = 21;
  g().gameMenuNum = 0;
  openDeco();
  g().salesDecoStaffMenuNum = 1;
  tap(at("mc_menu3"));
  EXPECT_FALSE(attached());
  EXPECT_EQ(g().gameMenuNum, 0);
  EXPECT_EQ(g().salesDecoStaffMenuNum, 0);
  EXPECT_EQ(storeRedraws, 1);
  EXPECT_EQ(atelierRedraws, 1);
  EXPECT_EQ(pictures(), 0);
}

TEST_F(DecoScreenTest, EveryWayOutOverADayRedrawsTheDaysFurnishing) {
  g().mapStoreMenuNum = 21;
  // The back key, with a command standing on the preview: it is put back and the screen leaves.
  openDeco();
  g().salesDecoStaffMenuNum = 1;
  // The back key leaves even while a command is pending, whereas the close button, tested further
  // down, cancels the command and keeps the screen open.
  deco->decoModeNum = 1;
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_FALSE(attached());
  EXPECT_EQ(g().salesDecoStaffMenuNum, 0);
  EXPECT_EQ(storeRedraws, 1);
  // The staff tab: its slide opens the staff screen over the day.
  deco->decoModeNum = 0;
  openDeco();
  g().salesDecoStaffMenuNum = 1;
  tap(at("mc_category2"));
  steps(12);
  // The count runs on from the back key above, so 2 means one more redraw.
  EXPECT_EQ(storeRedraws, 2);
  EXPECT_EQ(g().gameMenuNum, 4);
  EXPECT_FALSE(attached());
  EXPECT_EQ(log.back(), "open 4");
}

TEST_F(DecoScreenTest, TheStaffTabStillSlidingWhenTheScreenGoesOpensNothing) {
  openDeco();
  tap(at("mc_category2"));
  game::_onKeyDown(g(), game::Key::Back);
  // Twenty steps are more than the twelve that let the slide finish in the test above, so an
  // opening still pending would have happened by now.
  steps(20);
  EXPECT_EQ(g().gameMenuNum, 1);
  EXPECT_EQ(at("mc_category2").currentFrame(), 1);
}

TEST_F(DecoScreenTest, CloseDuringACommandPutsItBackAndStays) {
  openDeco();
  deco->decoModeNum = 1;
  tap(at("mc_menu3"));
  EXPECT_TRUE(attached());
  EXPECT_EQ(g().gameMenuNum, 3);
  EXPECT_EQ(audio->calls.back().name, "efs_7");
}

// Each design is shown once so that a name too wide for its field can land in the error list,
// which has to be empty at the end. The name itself is compared after the last design of each
// kind.
TEST_F(DecoScreenTest, EveryDesignsNameFitsThePanelInBothLanguages) {
  openDeco();
  for (const char* language : {"ko", "en"}) {
    g().gameLanguage = language;
    for (int category = 1; category <= 2; ++category) {
      deco->categoryMenuSet(category);
      for (int kind = 1; kind <= (category == 1 ? 6 : 4); ++kind) {
        deco->subMenuSet(kind);
        const int designs = data::decoCount(static_cast<data::Place>(category), kind);
        for (int item = 1; item <= designs; ++item) deco->decoInfoViewProc(item);
        EXPECT_EQ(g().decoItemName, panel().child("txt_name").text());
      }
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DecoScreenTest, TheFirstVisitOpensTutorialSixWhosePagesChooseKindsAndTheAtelier) {
  // Entry 5 belongs to tutorial 6. The fixture marks the tutorials as seen, so this one has to be
  // cleared before the opening.
  g().tutorialDataInfoArray[5] = 0;
  openDeco();
  ASSERT_EQ(g().isTutorialModeNum, 1);
  EXPECT_EQ(g().tutorialTypNum, 6);
  struct Case {
    int page, category, kind, item;
  };
  // The pages run in one tutorial, so each row starts from the selection the row before left. Page
  // 22 stays on kind 3 and moves from design 1 to 2, and page 26 changes to the atelier.
  for (const Case& c : {Case{12, 1, 2, 1}, Case{21, 1, 3, 1}, Case{22, 1, 3, 2}, Case{26, 2, 1, 1}}) {
    SCOPED_TRACE(c.page);
    g().tutorialScriptCountNum = c.page;
    guidance::tutorialNextProc(g(), c.page);
    EXPECT_EQ(deco->categoryMenuNum, c.category);
    EXPECT_EQ(deco->categorySubMenuNum, c.kind);
    EXPECT_EQ(deco->categoryItemNum, c.item);
  }
  guidance::tutoMCClose(g());
  g().tutorialDataInfoArray[5] = 1;
  deco->leave(g());
  openDeco();
  EXPECT_EQ(g().isTutorialModeNum, 0);
}

}  // namespace
