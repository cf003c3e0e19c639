/*
 * Drives the rack pop-up by taps on a furnished floor and checks its slide, its contents and the
 * moves it starts. A tap on a rack opens the panel on that rack's day lists; a tap on a slot hands
 * the item to the warehouse in menuMC[23], and the floor rack, the panel and the day lists must
 * then agree. The lists are filled and drawn in the set-up, before the first tap. Slides advance
 * with steps(), so a test must step far enough before it reads a resting position.
 */
#include "floor/rack_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "floor/floor_fixture.h"
#include "floor/racks.h"
#include "game/mainclip.h"

namespace {

using Strings = std::vector<std::string>;

class RackPopupTest : public testing_support::FloorFixture {
 protected:
  // Writes the day's lists directly instead of copying stored racks, then draws them. Cloth rack 3
  // is left empty for the tests that need a rack without goods.
  void SetUp() override {
    FloorFixture::SetUp();
    g().tempStoreClothRackInfoArray[1] = {"11", "12"};
    g().tempStoreClothRackPriceArray[1] = {"30", "40"};
    g().tempStoreClothRackInfoArray[2] = {"21", "4120", "51"};
    // The third price is deliberately not a number; the slot-tap test expects it to reach the
    // warehouse as 0.
    g().tempStoreClothRackPriceArray[2] = {"10", "20", "oops"};
    g().tempStoreSundryRackInfoArray[1] = {"23"};
    g().tempStoreSundryRackPriceArray[1] = {"7"};
    for (int r = 1; r <= 3; ++r) salesfloor::storeClothInfoSet(*floor, r);
    salesfloor::storeSundryInfoSet(*floor, 1);
  }
  bool slotTapShown(int k) { return panel().child("btn_blank" + std::to_string(k)).visible(); }
  std::string price(int k) { return panel().child("mc_price" + std::to_string(k)).child("txt_num").text(); }
  // Sets both the scene pointer and the held count, as a bought warehouse has both. The room
  // applies to each rack of the warehouse. The member owns the scene while menuMC[23] only points
  // at it; the fixture's TearDown clears that pointer before the member is destroyed.
  void ownWarehouses(int room) {
    warehouse = std::make_unique<testing_support::FakeWarehouse>(app->stage, room);
    g().menuMC[23] = warehouse.get();
    g().warehouseHoldNum = 1;
  }
  std::unique_ptr<testing_support::FakeWarehouse> warehouse;
};

// The figures fit a slide that leaves 55 percent of the distance at each step: 250 × 0.55^8 is
// about 2.09, so the panel is at -2.09 after eight steps. The ninth puts it exactly on its target,
// which is why the resting checks can compare with 0 and -250.
TEST_F(RackPopupTest, ARackTapSlidesThePanelInAndTheCloseButtonOut) {
  tap(view().child("mc_clothrack2").child("btn_blank"));  // the day's first tap on a rack opens at once
  EXPECT_EQ(floor->clothrack.isMove, 1);
  steps(8);
  EXPECT_NEAR(panel().x(), -2.09, 0.01);
  steps(1);
  EXPECT_EQ(panel().x(), 0);
  EXPECT_EQ(floor->clothrack.isMove, 0);
  // Open, the panel leaves the day clock (and its pause button) in view.
  EXPECT_FALSE(panel().stageBounds().overlaps(floor->clip().child("mc_salestimer").stageBounds()));
  EXPECT_EQ(panelShown(), (Strings{"c21", "c4120", "c51", "", "", "", "", "", ""}));
  EXPECT_EQ(price(2), "20");
  EXPECT_TRUE(slotTapShown(3));
  EXPECT_FALSE(slotTapShown(4));
  // Frame 2 marks the tab of the open rack. The sundry tabs stay hidden while the cloth category
  // is shown.
  EXPECT_EQ(panel().child("btn_sub1_2").currentFrame(), 2);
  EXPECT_FALSE(panel().child("btn_sub2_1").visible());

  tap(view().child("btn_blank_clothrack1"));  // another rack while open changes nothing
  steps(2);
  EXPECT_EQ(floor->rackClipNo, 2);

  tap(panel().child("btn_x"));
  steps(8);
  EXPECT_NEAR(panel().x(), -247.91, 0.01);
  steps(1);
  EXPECT_EQ(panel().x(), -250);
  EXPECT_EQ(floor->clothrack.currentPosNum, -250);
}

TEST_F(RackPopupTest, ADragOfTheViewOpensNothingAndTheCloseButtonStillWorksAfterIt) {
  // The view moved between the press on the rack and its release: a drag, not a tap.
  stage::Clip& area = view().child("mc_sundryrack1").child("btn_blank");
  // The bounds are read once, before the view moves, so press and release hit the same stage point
  // and only the view's own shift can mark the drag.
  const stage::Rect b = area.stageBounds();
  app->stage.pointerDown({b.x + b.w / 2, b.y + b.h / 2});
  view().setX(view().x() + 40);
  app->stage.pointerUp({b.x + b.w / 2, b.y + b.h / 2});
  steps(10);
  EXPECT_EQ(panel().x(), -250);

  openOn("mc_sundryrack1");
  EXPECT_EQ(panel().x(), 0);
  EXPECT_EQ(floor->rackSelectNum, 2);
  view().setX(view().x() - 300);  // dragged off the view: no release saved the new place
  tap(panel().child("btn_x"));
  steps(10);
  EXPECT_EQ(panel().x(), -250);
}

TEST_F(RackPopupTest, TheOpenPanelFollowsChangesOfItsOwnRackOnly) {
  openOn("mc_clothrack2");
  salesfloor::storeRackAddProc(*floor, 1, 1, "13", "5");  // another rack
  EXPECT_EQ(panelShown()[0], "c21");
  // Taking slot 1 moves the other two items up, so the panel now ends at slot 2 and the tap area
  // of slot 3 must go.
  const auto taken = salesfloor::storeRackTakeProc(*floor, 1, 2, 1);  // a customer takes from it
  ASSERT_TRUE(taken);
  EXPECT_EQ(panelShown(), (Strings{"c4120", "c51", "", "", "", "", "", "", ""}));
  EXPECT_FALSE(slotTapShown(3));
  // The tabs switch racks: an empty rack shows no picture, tag or tap area.
  tap(panel().child("btn_sub1_3"));
  EXPECT_EQ(floor->rackClipNo, 3);
  EXPECT_EQ(panelShown(), Strings(9, ""));
  EXPECT_FALSE(panel().child("mc_price1").visible());
  tap(panel().child("btn_category2"));
  EXPECT_EQ(floor->rackClipTypNum, 2);
  EXPECT_EQ(panelShown()[0], "c23");
  EXPECT_TRUE(panel().child("btn_sub2_1").visible());
  EXPECT_FALSE(panel().child("btn_sub1_1").visible());
}

// Each warehouse rack has room for one item: 51 fills the first, so 21 goes to the second. Slot 3
// is tapped before slot 1 because taking slot 1 first would move 51 up to slot 2.
TEST_F(RackPopupTest, ASlotTapSendsTheItemToTheFirstWarehouseRackWithRoom) {
  ownWarehouses(1);
  openOn("mc_clothrack2");
  tap(panel().child("btn_blank3"));  // a price that is not a number goes as 0
  tap(panel().child("btn_blank1"));
  EXPECT_EQ(warehouse->cloth, (std::vector<Strings>{{"51@0"}, {"21@10"}}));
  EXPECT_EQ(g().tempStoreClothRackInfoArray[2], (Strings{"4120"}));
  EXPECT_EQ(shown("mc_clothrack2", "mc_cloth", 2), (Strings{"rc4120", ""}));
  EXPECT_EQ(panelShown()[0], "c4120");
  // A value of 1 means the rack lock is free; both scenes must have it back after the move, or the
  // next take would be refused.
  EXPECT_EQ(floor->isClothMovingNum, 1);
  EXPECT_EQ(warehouse->isClothMovingNum, 1);

  tap(panel().child("btn_blank1"));  // both warehouse racks are full
  // A refused move leaves the item in the list and its slot tappable, and the notice shows
  // instead.
  EXPECT_EQ(g().tempStoreClothRackInfoArray[2], (Strings{"4120"}));
  EXPECT_TRUE(slotTapShown(1));
  EXPECT_EQ(panel().child("mc_clothshortage").currentLabel(), "shortage2");
}

TEST_F(RackPopupTest, WithoutTheWarehouseNothingMovesAndTheSlotStaysTappable) {
  openOn("mc_sundryrack1");
  tap(panel().child("btn_blank1"));
  EXPECT_EQ(g().tempStoreSundryRackInfoArray[1].size(), 1u);
  EXPECT_TRUE(slotTapShown(1));
  ownWarehouses(9);  // bought later the same day: the same slot now goes
  tap(panel().child("btn_blank1"));
  EXPECT_EQ(warehouse->sundry, (std::vector<Strings>{{"23@7"}}));
}

// One toggle clip serves both categories, so switching category must load that category's saved
// choice: sundry keeps 2 while cloth stays at 1. Before the second warehouse is held, a tap leaves
// the toggle on frame 1.
TEST_F(RackPopupTest, TheDestinationToggleNeedsTheSecondWarehouseAndKeepsEachCategorysChoice) {
  openOn("mc_clothrack1");
  stage::Clip& toggle = panel().child("mc_rackclothmoveclip");
  tap(toggle.child("btn_blank"));
  EXPECT_EQ(toggle.currentFrame(), 1);
  g().warehouseAddHoldNum = 1;
  tap(panel().child("btn_category2"));
  tap(toggle.child("btn_blank"));
  EXPECT_EQ(floor->sundryMoveModeNum, 2);
  EXPECT_EQ(floor->clothMoveModeNum, 1);
  tap(panel().child("btn_category1"));
  EXPECT_EQ(toggle.currentFrame(), 1);
  tap(panel().child("btn_category2"));
  EXPECT_EQ(toggle.currentFrame(), 2);
}

TEST_F(RackPopupTest, TheInstantCloseLeavesThePanelClosedAndAtRestEvenMidSlide) {
  tap(view().child("mc_clothrack1").child("btn_blank"));
  // Three steps stop the slide part of the way in, so the instant close has a running motion to
  // end.
  steps(3);
  salesfloor::rackPopupOutSet(*floor);
  EXPECT_EQ(panel().x(), -250);
  EXPECT_EQ(floor->clothrack.isMove, 0);
  EXPECT_EQ(floor->tempStoreClothRackLenthNum, 0);
  EXPECT_EQ(panelShown(), Strings(9, ""));
  // A motion still running would carry the panel off -250 in these steps.
  steps(3);
  EXPECT_EQ(panel().x(), -250);
  salesfloor::rackPopupDaySet(*floor);
  openOn("mc_clothrack1");  // the next day opens as usual
  EXPECT_EQ(panel().x(), 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
