// The warehouse's rack panel: its slide, tabs and rack buttons, one rack drawn into the slots, the guide and
// selector, and what a tapped piece does: to the chosen floor rack, onto the waiting truck, or nowhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "warehouse/panel.h"
#include "warehouse/racks.h"
#include "warehouse_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using warehouse::Warehouse;

class WarehousePanelTest : public testing_support::WarehouseFixture {
 protected:
  void SetUp() override {
    WarehouseFixture::SetUp();
    g().currentClothRackMaxNum = 6;
    g().storeClothRackHoldNum = 2;
    g().storeSundryRackHoldNum = 1;
    dayOpen(1);
  }
  stage::Clip& panel(Warehouse& w) { return w.rackPanel(); }
  stage::Clip& panel() { return w1().rackPanel(); }
  // A warehouse rack holding these codes, each at price 10 more than the one before (10, 20, ...).
  void put(Warehouse& w, int kind, int rack, const Strings& codes) {
    if (kind == 1) {
      warehouse::warehouseClothRackRemoveProc2(w, rack);
    } else {
      warehouse::warehouseSundryRackRemoveProc2(w, rack);
    }
    Strings prices;
    for (std::size_t k = 0; k < codes.size(); ++k) prices.push_back(std::to_string(10 * (k + 1)));
    (kind == 1 ? w.clothCodes(rack) : w.sundryCodes(rack)) = codes;
    (kind == 1 ? w.clothPrices(rack) : w.sundryPrices(rack)) = prices;
    if (kind == 1) {
      warehouse::warehouseClothInfoSet(w, rack);
    } else {
      warehouse::warehouseSundryInfoSet(w, rack);
    }
  }
  void openOn(Warehouse& w, int kind, int rack) {
    warehouse::clothrackMoveStart(w, 2, kind, rack);
    steps(8);
  }
  salesfloor::SalesFloor& floor() { return *dynamic_cast<salesfloor::SalesFloor*>(g().menuMC[21]); }
  Strings& floorCodes(int kind, int rack) { return *salesfloor::storeRackLists(floor(), kind, rack).codes; }
  Strings& floorPrices(int kind, int rack) { return *salesfloor::storeRackLists(floor(), kind, rack).prices; }
  int effects(int n) {
    const std::string name = game::effectSoundName(n);
    return static_cast<int>(std::count_if(audio->calls.begin(), audio->calls.end(),
                                          [&](const auto& c) { return c.name == name; }));
  }
  bool slotShown(int k) { return panel().child("btn_blank" + std::to_string(k)).visible(); }
  void order(int type, int number, int quantity) {
    g().isDeliveryModeNum = 2;
    g().deliveryClothTypNum = type;
    g().deliveryClothSubNum = number;
    g().deliveryClothNum = quantity;
    g().deliveryClothCount = 0;
  }
};

// The slide eases by 0.6 of the way a frame and snaps: at 0 within 2 px either side, at -400 only from above.
TEST_F(WarehousePanelTest, ThePanelSlidesInAndOutInSixFrames) {
  const struct {
    int direction;
    std::vector<double> xs;
  } slides[] = {
      {2, {-160, -64, -25.6, -10.24, -4.096, 0}},
      {1, {-240, -336, -374.4, -389.76, -395.904, -400}},
  };
  for (const auto& slide : slides) {
    SCOPED_TRACE(slide.direction);
    warehouse::clothrackMoveStart(w1(), slide.direction, 1, 1);
    for (double x : slide.xs) {
      steps(1);
      EXPECT_NEAR(panel().x(), x, 1e-9);
    }
    EXPECT_EQ(w1().clothrack.isMove, 0);
    EXPECT_EQ(w1().clothrack.currentPosNum, slide.xs.back());
  }
  // A shut panel's close blanks the guide and sounds, and goes nowhere.
  const int shut = effects(7);
  warehouse::clothrackMoveStart(w1(), 1, 0, 0);
  steps(2);
  EXPECT_EQ(panel().x(), -400);
  EXPECT_EQ(effects(7), shut + 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// While it slides every request is dropped; an open panel keeps its rack and makes no sound.
TEST_F(WarehousePanelTest, AnOpenOrSlidingPanelIgnoresOpenings) {
  put(w1(), 1, 1, {"11", "12"});
  put(w1(), 1, 2, {"13"});
  warehouse::clothrackMoveStart(w1(), 2, 1, 1);
  steps(1);
  warehouse::clothrackMoveStart(w1(), 2, 1, 2);  // mid-slide: dropped
  EXPECT_EQ(w1().clothRackSubMenuNum, 1);
  steps(8);
  const int opened = effects(23);
  warehouse::clothrackMoveStart(w1(), 2, 1, 2);  // already open
  steps(1);
  EXPECT_EQ(w1().clothRackSubMenuNum, 1);
  EXPECT_EQ(effects(23), opened);
  EXPECT_EQ(w1().clothrack.isMove, 0);
  EXPECT_EQ(w1().tempStoreClothRackLenthNum, 2);
}

// An opening with the truck away (or with no order) sends both categories to the floor; with an order
// waiting each keeps its mode.
TEST_F(WarehousePanelTest, AnOpeningWithoutAWaitingOrderSendsBothCategoriesToTheFloor) {
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    g().isDeliveryModeNum = state;
    w1().clothMoveModeNum = 2;
    w1().sundryMoveModeNum = 2;
    openOn(w1(), 1, 1);
    const int want = state == 2 ? 2 : 1;
    EXPECT_EQ(w1().clothMoveModeNum, want);
    EXPECT_EQ(w1().sundryMoveModeNum, want);
    EXPECT_EQ(warehouse::modeButton(w1()).currentFrame(), want);
    EXPECT_EQ(warehouse::targetSelector(w1()).visible(), want == 1);
    warehouse::clothrackMoveStart(w1(), 1, 0, 0);
    steps(8);
  }
}

// The tabs and buttons of what is shown; every button of the category shows, owned or not.
TEST_F(WarehousePanelTest, OpeningOnAShelfSelectsItsTabAndButtons) {
  openOn(w1(), 2, 3);
  EXPECT_EQ(panel().child("btn_category2").currentFrame(), 2);
  EXPECT_EQ(panel().child("btn_category1").currentFrame(), 1);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(panel().child("btn_sub2_" + std::to_string(n)).visible());
    EXPECT_EQ(panel().child("btn_sub2_" + std::to_string(n)).currentFrame(), n == 3 ? 2 : 1);
  }
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(panel().child("btn_sub1_" + std::to_string(n)).visible());
  EXPECT_EQ(w1().rackSelectNum, 2);
}

// A rack fills its first slots with picture, price and tap area; the rest stay empty; the count follows.
TEST_F(WarehousePanelTest, ARackFillsItsSlotsAndTheCountFollowsIt) {
  const std::vector<Strings> racks = {
      {"11", "254", "4130", "58", "690", "79", "11", "12", "13"}, {"11", "12", "13"}, {}};
  for (const Strings& codes : racks) {
    SCOPED_TRACE(codes.size());
    put(w1(), 1, 1, codes);
    EXPECT_EQ(w1().tempStoreClothRackLenthNum, static_cast<int>(codes.size()));
    for (int k = 1; k <= 9; ++k) {
      const bool filled = k <= static_cast<int>(codes.size());
      const std::string s = std::to_string(k);
      EXPECT_EQ(slotShown(k), filled) << k;
      EXPECT_EQ(panel().child("mc_price" + s).visible(), filled) << k;
      EXPECT_EQ(panel().at("mc_price" + s + ".txt_num").text(), filled ? std::to_string(10 * k) : "") << k;
      EXPECT_EQ(panel().child("mc_clothdp" + s).children().size(), filled ? 1u : 0u) << k;
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A tab or button already selected does nothing; the sundry tab names the floor's sundry rack.
TEST_F(WarehousePanelTest, TabsSwitchRacksAndTheGuideNamesTheFloorRack) {
  put(w1(), 2, 1, {"123", "62"});
  openOn(w1(), 1, 1);
  const int tabs = effects(3), buttons = effects(4);
  tap(panel().child("btn_category1"));
  tap(panel().child("btn_sub1_1"));
  EXPECT_EQ(effects(3), tabs);
  EXPECT_EQ(effects(4), buttons);
  EXPECT_EQ(panel().at("mc_clothmoveguide.txt_rack").text(), "의상 랙 1");
  tap(panel().child("btn_category2"));
  EXPECT_EQ(effects(3), tabs + 1);
  EXPECT_EQ(w1().clothRackCategoryNum, 2);
  EXPECT_EQ(w1().clothRackSubMenuNum, 1);
  EXPECT_EQ(w1().tempStoreClothRackLenthNum, 2);
  EXPECT_EQ(warehouse::targetSelector(w1()).currentLabel(), "s1");
  EXPECT_EQ(panel().at("mc_clothmoveguide.txt_rack").text(), "잡화 랙 1");
  tap(panel().child("btn_sub2_2"));
  EXPECT_EQ(effects(4), buttons + 1);
  EXPECT_EQ(w1().tempStoreClothRackLenthNum, 0);
  EXPECT_FALSE(slotShown(1));
}

// Warehouse 2's buttons show its own working racks.
TEST_F(WarehousePanelTest, WarehouseTwoShowsItsOwnRacks) {
  day::salesMenuMCMove(g(), 24);
  put(w2(), 1, 3, {"12", "13"});
  put(w1(), 1, 3, {"11"});
  openOn(w2(), 1, 3);
  EXPECT_EQ(w2().tempStoreClothRackLenthNum, 2);
  EXPECT_EQ(g().fields->get("tempWarehouseClothRackInfoArray11").value_or(""), "12,13");
}

// The selector steps through the floor racks the store has, with a sound every time.
TEST_F(WarehousePanelTest, TheSelectorCyclesThroughTheFloorRacks) {
  const struct {
    int category, held;
    std::vector<int> targets;
  } cases[] = {{1, 2, {2, 1, 2}}, {1, 3, {2, 3, 1}}, {2, 1, {1, 1}}, {2, 2, {2, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "category " << c.category << " held " << c.held);
    (c.category == 1 ? g().storeClothRackHoldNum : g().storeSundryRackHoldNum) = c.held;
    w1().clothMoveSelectNum = w1().sundryMoveSelectNum = 1;
    warehouse::clothrackCategoryBtnSet(w1(), c.category, 1);
    for (int want : c.targets) {
      const int before = effects(4);
      warehouse::mcRackSelectclip(w1());
      EXPECT_EQ(effects(4), before + 1);
      EXPECT_EQ(c.category == 1 ? w1().clothMoveSelectNum : w1().sundryMoveSelectNum, want);
      EXPECT_EQ(warehouse::targetSelector(w1()).currentLabel(),
                (c.category == 1 ? "c" : "s") + std::to_string(want));
    }
  }
}

// A piece goes after the last entry of the chosen floor rack at its warehouse price, only while that rack
// stands on the floor with room and nothing else moves goods there.
TEST_F(WarehousePanelTest, APieceMovesToTheChosenFloorRackWhenItHasRoom) {
  const struct {
    int onFloor;  // entries already on floor rack 2
    bool shown, locked;
    bool moves;
  } cases[] = {{0, true, false, true},
               {5, true, false, true},
               {6, true, false, false},
               {0, false, false, false},
               {0, true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "on floor " << c.onFloor << " shown " << c.shown << " locked " << c.locked);
    put(w1(), 1, 1, {"11", "12", "13", "14"});
    salesfloor::storeClothRackRemoveProc2(floor(), 2, 1);
    floorCodes(1, 2) = Strings(static_cast<std::size_t>(c.onFloor), "21");
    floorPrices(1, 2) = Strings(static_cast<std::size_t>(c.onFloor), "5");
    salesfloor::storeClothInfoSet(floor(), 2);
    floor().clip().at("mc_storeclip.mc_clothrack2").setVisible(c.shown);
    floor().isClothMovingNum = c.locked ? 0 : 1;
    w1().clothMoveModeNum = 1;
    w1().clothMoveSelectNum = 2;
    warehouse::clothrackCategoryBtnSet(w1(), 1, 1);
    const int moved = effects(30);
    warehouse::mcClothrackclipBtnblankProc(w1(), 2);
    EXPECT_TRUE(slotShown(2) || c.moves);
    if (c.moves) {
      EXPECT_EQ(w1().clothCodes(1), (Strings{"11", "13", "14"}));
      EXPECT_EQ(w1().clothPrices(1), (Strings{"10", "30", "40"}));
      EXPECT_EQ(floorCodes(1, 2).back(), "12");
      EXPECT_EQ(floorPrices(1, 2).back(), "20");
      EXPECT_EQ(w1().tempStoreClothRackLenthNum, 3);
      EXPECT_EQ(effects(30), moved + 1);
      EXPECT_EQ(w1().clip().child("btn_move2").currentFrame(), 2);
      EXPECT_EQ(w1().clothDragClipPriceNum, 20);
    } else {
      EXPECT_EQ(w1().clothCodes(1).size(), 4u);
      EXPECT_EQ(floorCodes(1, 2).size(), static_cast<std::size_t>(c.onFloor));
      EXPECT_EQ(effects(30), moved);
      // Only a full or missing rack says so.
      EXPECT_EQ(warehouse::moveGuide(w1()).currentLabel() == "clothshortage", !c.locked);
    }
    EXPECT_EQ(floor().isClothMovingNum, c.locked ? 0 : 1);
    floor().isClothMovingNum = 1;
    floor().clip().at("mc_storeclip.mc_clothrack2").setVisible(true);
    steps(40);  // the shortage note ends
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A category that sends to the floor never loads the truck, whatever the other category's mode.
TEST_F(WarehousePanelTest, AFloorTapWithTheFloorBusyLoadsNothing) {
  order(1, 11, 1);
  put(w1(), 1, 1, {"111"});
  w1().clothMoveModeNum = 1;
  w1().sundryMoveModeNum = 2;
  warehouse::clothrackCategoryBtnSet(w1(), 1, 1);
  floor().isClothMovingNum = 0;
  warehouse::mcClothrackclipBtnblankProc(w1(), 1);
  EXPECT_EQ(g().deliveryClothCount, 0);
  EXPECT_EQ(w1().clothCodes(1).size(), 1u);
  EXPECT_TRUE(slotShown(1));
  floor().isClothMovingNum = 1;
}

// A load takes only the ordered item, by type and number; the price plays no part.
TEST_F(WarehousePanelTest, OnlyTheOrderedItemIsLoaded) {
  const struct {
    int category;
    std::string code;
    bool loads;
  } cases[] = {{1, "312", true}, {1, "313", false}, {1, "212", false}, {2, "312", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    order(3, 12, 2);
    put(w1(), c.category, 1, {"11", c.code});
    (c.category == 1 ? w1().clothMoveModeNum : w1().sundryMoveModeNum) = 2;
    warehouse::clothrackCategoryBtnSet(w1(), c.category, 1);
    const int sounds = effects(30);
    warehouse::mcClothrackclipBtnblankProc(w1(), 2);
    const Strings& left = c.category == 1 ? w1().clothCodes(1) : w1().sundryCodes(1);
    EXPECT_EQ(g().deliveryClothCount, c.loads ? 1 : 0);
    EXPECT_EQ(left.size(), c.loads ? 1u : 2u);
    EXPECT_EQ(effects(30), sounds + (c.loads ? 1 : 0));
    EXPECT_EQ(slotShown(2), !c.loads);
    EXPECT_EQ(w1().clothDragClipDivision, c.category);
    EXPECT_EQ(w1().clothDragClipSubNum, 12 + (c.code == "313"));
  }
}

// Each matching tap counts one piece, on the order views of both warehouses.
TEST_F(WarehousePanelTest, EveryLoadedPieceIsCountedOnBothOrderViews) {
  stage::Clip& view = w1().truckclip().child("mc_deliveryviewclip");
  ASSERT_NE(view.find("txt_clothnum"), nullptr);
  order(3, 12, 3);
  for (Warehouse* w : {&w1(), &w2()}) w->truckclip().child("mc_deliveryviewclip").gotoAndStop(2);
  put(w1(), 1, 1, {"312", "312"});
  w1().clothMoveModeNum = 2;
  warehouse::clothrackCategoryBtnSet(w1(), 1, 1);
  warehouse::mcClothrackclipBtnblankProc(w1(), 1);
  for (Warehouse* w : {&w1(), &w2()})
    EXPECT_EQ(w->truckclip().at("mc_deliveryviewclip.txt_clothnum").text(), "1/3");
}

// With the truck away, or no order, or after the day's clock, nothing is loaded and both categories send
// to the floor again; the slot can be tapped at once and the selector shows again.
TEST_F(WarehousePanelTest, WithoutAWaitingOrderATruckTapGoesBackToTheFloor) {
  for (int state : {0, 1}) {
    SCOPED_TRACE(state);
    order(3, 12, 1);
    g().isDeliveryModeNum = state;
    put(w1(), 1, 1, {"312"});
    w1().clothMoveModeNum = 2;
    w1().sundryMoveModeNum = 2;
    warehouse::clothrackCategoryBtnSet(w1(), 1, 1);
    warehouse::mcClothrackclipBtnblankProc(w1(), 1);
    EXPECT_EQ(w1().clothCodes(1).size(), 1u);
    EXPECT_EQ(g().deliveryClothCount, 0);
    EXPECT_EQ(w1().clothMoveModeNum, 1);
    EXPECT_EQ(w1().sundryMoveModeNum, 1);
    EXPECT_EQ(warehouse::modeButton(w1()).currentFrame(), 1);
    EXPECT_TRUE(slotShown(1));
    EXPECT_TRUE(warehouse::targetSelector(w1()).visible());
  }
}

// After the day's clock the truck can still be chosen, but takes nothing: the closed notice says why.
TEST_F(WarehousePanelTest, AfterTheClockTheTruckTakesNothing) {
  order(3, 12, 1);
  w1().warehouseclip().child("mc_closetext").setVisible(true);
  put(w1(), 1, 1, {"312"});
  warehouse::clothrackCategoryBtnSet(w1(), 1, 1);
  warehouse::mcRackclothmoveclip(w1());
  EXPECT_EQ(w1().clothMoveModeNum, 2);
  stage::Clip* notice = w1().warehouseclip().find("mc_timeendguide");
  ASSERT_NE(notice, nullptr);
  warehouse::mcClothrackclipBtnblankProc(w1(), 1);
  EXPECT_EQ(g().deliveryClothCount, 0);
  EXPECT_EQ(w1().clothCodes(1).size(), 1u);
  EXPECT_EQ(w1().clothMoveModeNum, 1);
  EXPECT_GE(notice->currentFrame(), 2);
  EXPECT_TRUE(slotShown(1));
}

// Warehouse 2 bought during a trip may still show the truck parked: the order just completed is not
// loaded again, and mode 2 cannot be chosen there.
TEST_F(WarehousePanelTest, ATruckPictureLeftParkedDoesNotTakeLoads) {
  day::salesMenuMCMove(g(), 24);
  order(3, 12, 1);
  g().isDeliveryModeNum = 1;
  w2().truckclip().gotoAndStop(1);
  put(w2(), 1, 1, {"312"});
  warehouse::clothrackCategoryBtnSet(w2(), 1, 1);
  warehouse::mcRackclothmoveclip(w2());
  EXPECT_EQ(w2().clothMoveModeNum, 1);
  w2().clothMoveModeNum = 2;
  warehouse::mcClothrackclipBtnblankProc(w2(), 1);
  EXPECT_EQ(g().deliveryClothCount, 0);
  EXPECT_EQ(w2().clothCodes(1).size(), 1u);
}

// The mode button chooses the truck only while an order waits, and always goes back to the floor.
TEST_F(WarehousePanelTest, TheModeButtonSwitchesTheCategoryShown) {
  order(3, 12, 1);
  openOn(w1(), 2, 1);
  const std::size_t sounds = audio->calls.size();
  warehouse::mcRackclothmoveclip(w1());
  EXPECT_EQ(w1().sundryMoveModeNum, 2);
  EXPECT_EQ(w1().clothMoveModeNum, 1);
  EXPECT_EQ(warehouse::modeButton(w1()).currentFrame(), 2);
  EXPECT_FALSE(warehouse::targetSelector(w1()).visible());
  EXPECT_EQ(warehouse::moveGuide(w1()).currentFrame(), 1);
  warehouse::mcRackclothmoveclip(w1());
  EXPECT_EQ(w1().sundryMoveModeNum, 1);
  EXPECT_TRUE(warehouse::targetSelector(w1()).visible());
  EXPECT_EQ(warehouse::moveGuide(w1()).currentLabel(), "rackmove");
  g().isDeliveryModeNum = 1;
  warehouse::mcRackclothmoveclip(w1());
  EXPECT_EQ(w1().sundryMoveModeNum, 1);
  EXPECT_EQ(audio->calls.size(), sounds);
}

// English names the target rack in English.
TEST_F(WarehousePanelTest, TheGuideSpeaksThePlayersLanguage) {
  g().gameLanguage = "en";
  g().storeClothRackHoldNum = 2;
  w1().clothMoveSelectNum = 2;
  warehouse::clothrackCategoryBtnSet(w1(), 1, 1);
  EXPECT_EQ(panel().at("mc_clothmoveguide.txt_rack").text(), "Clothing rack 2");
  EXPECT_EQ(panel().at("mc_clothmoveguide.mc_textclip").currentFrame(), 2);
}

// The day's close shuts an open panel and empties it; one caught mid-slide comes to rest shut, so the next
// day's first opening is not dropped.
TEST_F(WarehousePanelTest, TheDaysCloseLeavesThePanelAtRest) {
  for (int framesIn : {8, 2}) {
    SCOPED_TRACE(framesIn);
    put(w1(), 1, 1, {"11", "12"});
    warehouse::clothrackMoveStart(w1(), 2, 1, 1);
    steps(framesIn);
    day::salesMenuMCClose(g());
    EXPECT_EQ(panel().x(), -400);
    EXPECT_EQ(w1().clothrack.isMove, 0);
    EXPECT_EQ(w1().tempStoreClothRackLenthNum, 0);
    EXPECT_EQ(panel().child("mc_clothdp1").children().size(), 0u);
    dayOpen(1);
    openOn(w1(), 1, 1);
    EXPECT_EQ(panel().x(), 0);
    warehouse::clothrackMoveStart(w1(), 1, 0, 0);
    steps(8);
  }
}

}  // namespace
