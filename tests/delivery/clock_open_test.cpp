// Opening, setting up and leaving the delivery screens: the three faces of the set-up, what each board's
// set-up tells, and a held piece that goes back to its rack when the screen goes.
#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "delivery_fixture.h"
#include "game/delivery_board.h"
#include "game/device_events.h"
#include "game/top_bar.h"

namespace {

using delivery::Kind;

class SetUpFaces : public testing_support::DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    g().tutoMCOpen = [this](game::mainclip&, int n) { told.push_back("tutorial " + std::to_string(n)); };
    g().storyEventTyp1Proc = [this](game::mainclip&, int id) {
      told.push_back("story 1-" + std::to_string(id));
    };
    g().storyEventTyp2Proc = [this](game::mainclip&, int id) {
      told.push_back("story 2-" + std::to_string(id));
    };
  }
  game::DeliveryBoard& board(Kind kind) { return delivery::boardOf(g(), kind); }
  void openScreen(Kind kind) { game::menuProc(g(), delivery::twinOf(kind).menu); }
  void order(Kind kind, int k, int num, int progress) {
    game::DeliveryOrder& o = board(kind).orders[static_cast<std::size_t>(k - 1)];
    o.sid = std::to_string(k), o.typ = 1, o.no = k, o.num = num, o.progress = progress;
  }
  bool shown(Kind kind, const std::string& path) { return at(kind, path).visible(); }
  double switchX(Kind kind) { return at(kind, "mc_warehousemenuclip").x(); }
  std::vector<std::string> told;
};

// During the cool-down: the panel with the time left and the skip's price, no plane and no orders, the
// warehouse switch out of view.
TEST_F(SetUpFaces, ACoolDownShowsThePanel) {
  g().warehouseAddHoldNum = 1;
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    openScreen(kind);
    board(kind).isTimer = 1;
    board(kind).countNum = 1799;
    screen(kind).initSet();
    EXPECT_TRUE(shown(kind, "mc_timerclip"));
    EXPECT_EQ(at(kind, "mc_timerclip.txt_time").text(), "29: 59");
    EXPECT_EQ(at(kind, "mc_timerclip.btn_gostraight.txt_price").text(), "5");
    EXPECT_FALSE(screen(kind).plane().visible());
    EXPECT_FALSE(shown(kind, "mc_deliveryview1"));
    EXPECT_FALSE(shown(kind, "mc_allclearrewardclip"));
    EXPECT_LT(switchX(kind), 0);
    EXPECT_EQ(at(kind, "mc_timerclip.mc_textclip").currentFrame(), 2);  // English
  }
}

// The open face: the plane back home from a past trip, the switch in view only with a second warehouse.
TEST_F(SetUpFaces, AnOpenBoardShowsThePlaneAtHome) {
  for (int owned : {0, 1}) {
    g().warehouseAddHoldNum = owned;
    for (Kind kind : {Kind::Overseas, Kind::Express}) {
      openScreen(kind);
      screen(kind).plane().gotoAndStop(67);
      board(kind).isTimer = 2;
      screen(kind).initSet();
      EXPECT_TRUE(screen(kind).plane().visible());
      EXPECT_EQ(screen(kind).plane().currentFrame(), 1);
      EXPECT_FALSE(shown(kind, "mc_timerclip"));
      EXPECT_EQ(switchX(kind) > 0, owned == 1);
    }
  }
  EXPECT_EQ(at(Kind::Express, "mc_plane.mc_truck.mc_logo").currentFrame(), 2);
}

// A board that arrives full runs its all-clear once: the set-up on the emptied board does not again.
TEST_F(SetUpFaces, AFullBoardGoesToItsAllClear) {
  openScreen(Kind::Overseas);
  for (int k = 1; k <= 5; ++k) order(Kind::Overseas, k, 5, 5);
  board(Kind::Overseas).sNum = "8";
  overseas->initSet();
  EXPECT_EQ(overseas->clickNum, 2);
  EXPECT_EQ(board(Kind::Overseas).allClearNum, 1);
  EXPECT_EQ(overseas->plane().currentLabel(), "go");
  overseas->initSet();
  EXPECT_EQ(board(Kind::Overseas).allClearNum, 1);
  EXPECT_FALSE(board(Kind::Overseas).allClear());
}

// What the overseas set-up tells: tutorial 10 at the first cool-down and story 1-27; on an open board
// story 1-25 until it is done, then 1-26; the bought unit's story 2-23 once. Nothing over another screen.
TEST_F(SetUpFaces, TheOverseasSetUpTellsOnlyWhileItShows) {
  struct Case {
    const char* what;
    int isTimer, tutorial10, story25, storyMark;
    bool onTop;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"first cool-down", 1, 0, 0, 0, true, {"tutorial 10", "story 1-27"}},
      {"later cool-down", 1, 1, 0, 0, true, {"story 1-27"}},
      {"open board", 2, 1, 0, 0, true, {"story 1-25"}},
      {"open board, 1-25 told", 2, 1, 1, 0, true, {"story 1-26"}},
      {"board not learned yet", 0, 1, 1, 1, true, {"story 1-26", "story 2-23"}},
      {"after leaving", 1, 0, 0, 1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    told.clear();
    openScreen(Kind::Overseas);
    if (!c.onTop) game::menuProc(g(), 1);
    board(Kind::Overseas).isTimer = c.isTimer;
    board(Kind::Overseas).storyCheckNum = c.storyMark;
    g().tutorialDataInfoArray[9] = c.tutorial10;
    g().storyEventDoneArray[1][24] = c.story25;
    overseas->initSet();
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(board(Kind::Overseas).storyCheckNum, c.onTop ? 0 : c.storyMark);
  }
  // The express set-up tells nothing.
  told.clear();
  g().tutorialDataInfoArray[9] = 0;
  openScreen(Kind::Express);
  board(Kind::Express).isTimer = 1;
  express->initSet();
  EXPECT_TRUE(told.empty());
}

// The story's offer halves the overseas skip on the panel; the express skip keeps its price.
TEST_F(SetUpFaces, TheOfferHalvesTheOverseasSkip) {
  g().storyEventDiscountTypNum21 = 1;
  for (auto [kind, price] : {std::pair{Kind::Overseas, "2"}, std::pair{Kind::Express, "5"}}) {
    openScreen(kind);
    board(kind).isTimer = 1;
    screen(kind).initSet();
    EXPECT_EQ(at(kind, "mc_timerclip.btn_gostraight.txt_price").text(), price);
  }
}

// The overseas set-up goes back to warehouse 1; the express screen stays where the player left it. The skip
// mark is cleared on both.
TEST_F(SetUpFaces, TheWarehouseAfterASetUp) {
  g().warehouseAddHoldNum = 1;
  for (auto [kind, after] : {std::pair{Kind::Overseas, 1}, std::pair{Kind::Express, 2}}) {
    openScreen(kind);
    screen(kind).warehouseModeNum = 2;
    screen(kind).menuNum = 5;
    screen(kind).gostraightCheckNum = 1;
    screen(kind).initSet();
    EXPECT_EQ(screen(kind).warehouseModeNum, after);
    EXPECT_EQ(screen(kind).menuNum, 5);
    EXPECT_EQ(screen(kind).gostraightCheckNum, 0);
  }
}

// Leaving over the map waits while the plane flies; over a day the back key closes either screen at once.
TEST_F(SetUpFaces, TheBackKeyAndThePlane) {
  struct Case {
    int frame, base;
    bool leaves;
  };
  for (Kind kind : {Kind::Overseas, Kind::Express})
    for (const Case c : {Case{1, 1, true}, Case{45, 1, true}, Case{67, 1, true}, Case{20, 1, false},
                         Case{50, 1, false}, Case{20, 21, true}, Case{50, 23, true}}) {
      SCOPED_TRACE(testing::Message()
                   << delivery::twinOf(kind).menu << " at " << c.frame << " over " << c.base);
      g().mapStoreMenuNum = 1;
      openScreen(kind);
      g().mapStoreMenuNum = c.base;
      screen(kind).plane().gotoAndStop(c.frame);
      game::_onKeyDown(g(), game::Key::Back);
      EXPECT_EQ(g().gameMenuNum == delivery::twinOf(kind).menu, !c.leaves);
      screen(kind).plane().gotoAndStop(1);
      g().mapStoreMenuNum = 1;
      game::menuProc(g(), 1);
    }
}

class HeldPiece : public testing_support::BrowserFixture {
 protected:
  void SetUp() override {
    BrowserFixture::SetUp();
    fill("warehouseClothRackInfoArray1", {"11", "12", "13"}, {"100", "200", "300"});
    overseas->menuSet(1);
  }
  // A finger on slot k that stays down.
  void take(int k) {
    app->stage.pointerDown(blank(k));
    steps(1);
  }
  std::vector<std::string> rack1() { return codes("warehouseClothRackInfoArray1"); }
};

// The back key in the middle of a drag closes the screen with the piece back on its rack and the picture
// parked; so does a set-up that comes in while it is held.
TEST_F(HeldPiece, LeavingOrASetUpPutsItBack) {
  for (const char* how : {"back key over the map", "back key over a day", "set-up"}) {
    SCOPED_TRACE(how);
    game::menuProc(g(), 7);
    overseas->clickNum = 1;
    take(1);
    ASSERT_EQ(overseas->isClothDragMove, 1);
    ASSERT_EQ(rack1().size(), 2u);
    if (std::string(how) == "back key over a day") g().mapStoreMenuNum = 21;
    if (std::string(how) == "set-up")
      overseas->initSet();
    else
      game::_onKeyDown(g(), game::Key::Back);
    EXPECT_EQ(overseas->isClothDragMove, 0);
    EXPECT_EQ(rack1().size(), 3u);
    EXPECT_EQ(overseas->clip().child("mc_clothdragclip").x(), -1000);
    app->stage.pointerUp(blank(1));
    steps(1);
    EXPECT_EQ(rack1().size(), 3u);  // the lifted finger brings nothing back twice
    g().mapStoreMenuNum = 1;
  }
}

// The top bar's shop shortcut waits while a piece is held on either board.
TEST_F(HeldPiece, TheTopBarWaitsWhileAPieceIsHeld) {
  take(1);
  game::mcTopuiPlusProc(g(), 4);
  EXPECT_EQ(g().gameMenuNum, 7);
  app->stage.pointerUp(blank(1));
  steps(1);
  game::menuProc(g(), 17);
  express->clickNum = 1;
  fill("warehouseClothRackInfoArray1", {"11"});
  express->menuSet(1);
  app->stage.pointerDown(centre(express->clip().at("mc_menuclip.btn_blank1")));
  steps(1);
  ASSERT_EQ(express->isClothDragMove, 1);
  game::mcTopuiPlusProc(g(), 4);
  EXPECT_EQ(g().gameMenuNum, 17);
  EXPECT_EQ(log, std::vector<std::string>{});  // the shop was never opened
}

}  // namespace
