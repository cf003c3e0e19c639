#include <gtest/gtest.h>

#include "browser_fixture.h"

namespace {

using testing_support::BrowserFixture;

class Browser : public BrowserFixture {};

// Each tab of each warehouse draws its own rack: its pieces in slots 1..n, the rest empty.
TEST_F(Browser, TabsShowTheirRacks) {
  fill("warehouseClothRackInfoArray3", {"12", "45"});
  fill("warehouseSundryRackInfoArray2", {"51"});
  fill("warehouseClothRackInfoArray9", {"630", "71", "23"});
  fill("warehouseSundryRackInfoArray6", {"52", "53"});
  struct Case {
    int warehouse, tab;
    std::vector<std::string> slots;
  };
  const Case cases[] = {
      {1, 3, {"typ1/c2", "typ4/c5", "typ0"}},
      {1, 10, {"typ5/c1", "typ0"}},
      {2, 1, {"typ6/c30", "typ7/c1", "typ2/c3", "typ0"}},
      {2, 10, {"typ5/c2", "typ5/c3", "typ0"}},
      {2, 3, {"typ0"}},
  };
  for (const Case& c : cases) {
    overseas->warehouseModeNum = c.warehouse;
    overseas->menuSet(c.tab);
    SCOPED_TRACE(std::to_string(c.warehouse) + "/" + std::to_string(c.tab));
    for (std::size_t k = 0; k < c.slots.size(); ++k)
      EXPECT_EQ(slotLabel(static_cast<int>(k) + 1), c.slots[k]);
    EXPECT_EQ(slotLabel(9), "typ0");
    EXPECT_EQ(overseas->menuNum, c.tab);
    for (int t = 1; t <= 12; ++t)
      EXPECT_EQ(overseas->clip().child("mc_menu" + std::to_string(t)).currentFrame(), t == c.tab ? 2 : 1);
  }
}

// A tab's press changes the rack only while the screen is ready and no call is pending.
TEST_F(Browser, TabPressNeedsAReadyScreen) {
  struct Case {
    int lock;
    bool loading;
    int shown;
  };
  for (const Case& c : {Case{1, false, 4}, Case{0, false, 1}, Case{2, false, 1}, Case{1, true, 1}}) {
    overseas->menuSet(1);
    overseas->clickNum = c.lock;
    overseas->clip().child("mc_textdataload").setVisible(c.loading);
    overseas->mcMenuProc(4);
    EXPECT_EQ(overseas->menuNum, c.shown) << c.lock << c.loading;
  }
}

// Without warehouse 1 the notice covers the slots, by level, and a tab only moves the highlight.
TEST_F(Browser, NoticeWithoutAWarehouse) {
  own(0);
  for (auto [level, frame] : {std::pair{2, 2}, {3, 1}}) {
    g().qmGameLevelNum = level;
    overseas->mcMenuProc(5);
    stage::Clip& notice = overseas->clip().child("mc_warehouseunlock");
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.currentFrame(), frame);
    EXPECT_EQ(overseas->menuNum, 1);
    EXPECT_EQ(overseas->clip().child("mc_menu5").currentFrame(), 2);
  }
  overseas->mcMenuclipBtnblankProc(1);
  EXPECT_EQ(overseas->clickNum, 1);
}

// The switch reaches warehouse 2 only when it is owned, always comes back, and shows tab 1 each time.
TEST_F(Browser, WarehouseSwitch) {
  stage::Clip& toggle = overseas->clip().child("mc_warehousemenuclip");
  overseas->menuSet(6);
  own(1);
  overseas->mcWarehouseMenuclip();
  EXPECT_EQ(overseas->warehouseModeNum, 1);
  EXPECT_EQ(overseas->menuNum, 6);
  own(2);
  overseas->mcWarehouseMenuclip();
  EXPECT_EQ(overseas->warehouseModeNum, 2);
  EXPECT_EQ(toggle.currentFrame(), 2);
  EXPECT_EQ(overseas->menuNum, 1);
  overseas->menuSet(7);
  overseas->mcWarehouseMenuclip();
  EXPECT_EQ(overseas->warehouseModeNum, 1);
  EXPECT_EQ(toggle.currentFrame(), 1);
  EXPECT_EQ(overseas->menuNum, 1);
}

// A press takes the piece: the entries behind it move up, the drag holds it twice, the screen is busy.
TEST_F(Browser, PressTakesThePiece) {
  fill("warehouseClothRackInfoArray2", {"11", "12", "13"}, {"100", "200", "300"});
  overseas->menuSet(2);
  app->stage.pointerDown(blank(2));
  EXPECT_EQ(codes("warehouseClothRackInfoArray2"), (std::vector<std::string>{"11", "13"}));
  EXPECT_EQ(prices("warehouseClothRackInfoArray2"), (std::vector<std::string>{"100", "300"}));
  EXPECT_EQ(slotLabel(2), "typ1/c3");
  EXPECT_EQ(slotLabel(3), "typ0");
  EXPECT_EQ(overseas->clickNum, 2);
  EXPECT_EQ(overseas->isClothDragMove, 1);
  EXPECT_EQ(overseas->clothDragClipTypNum, 1);
  EXPECT_EQ(overseas->clothDragClipSubNum, 2);
  EXPECT_EQ(overseas->clothDragClipPriceNum, 200);
  EXPECT_EQ(overseas->clothDragClipDivision, "c");
  EXPECT_EQ(overseas->returnClothDragClipSubNum, 2);
  EXPECT_EQ(overseas->returnClothDragClipClothTyp, "c");
  stage::Clip& picture = overseas->clip().child("mc_clothdragclip");
  EXPECT_EQ(picture.currentLabel(), "typ1");
  EXPECT_EQ(picture.child("mc_cloth").currentLabel(), "c2");
  const stage::Point finger = blank(2);
  EXPECT_EQ(picture.x(), finger.x);
  EXPECT_EQ(picture.y(), finger.y);
  app->stage.pointerMove({300, 200});
  EXPECT_EQ(picture.x(), 300);
  EXPECT_EQ(picture.y(), 200);
  EXPECT_EQ(audio->calls.empty() ? "" : audio->calls.back().name, "efs_4");
}

// Taps that take nothing: a locked or waiting screen, a cool-down, an empty slot.
TEST_F(Browser, RefusedTaps) {
  fill("warehouseSundryRackInfoArray1", {"51", "52"});
  overseas->menuSet(9);
  struct Case {
    const char* what;
    int lock;
    bool loading;
    int timer;
    int slot;
  };
  for (const Case& c :
       {Case{"not ready", 0, false, 2, 1}, Case{"busy", 2, false, 2, 1}, Case{"waiting", 1, true, 2, 1},
        Case{"cooling", 1, false, 1, 1}, Case{"empty slot", 1, false, 2, 3}}) {
    overseas->clickNum = c.lock;
    overseas->clip().child("mc_textdataload").setVisible(c.loading);
    g().foreignDelivery.isTimer = c.timer;
    overseas->mcMenuclipBtnblankProc(c.slot);
    EXPECT_EQ(codes("warehouseSundryRackInfoArray1").size(), 2u) << c.what;
    EXPECT_EQ(overseas->clickNum, c.lock) << c.what;
    EXPECT_EQ(overseas->isClothDragMove, 0) << c.what;
  }
}

// The division follows the tab: a shelf's piece is "g" and returns to a shelf.
TEST_F(Browser, ShelfPieceIsAnAccessory) {
  fill("warehouseSundryRackInfoArray7", {"58"});
  overseas->warehouseModeNum = 2;
  overseas->menuSet(11);
  overseas->mcMenuclipBtnblankProc(1);
  EXPECT_EQ(overseas->clothDragClipDivision, "g");
  EXPECT_EQ(overseas->returnClothDragClipClothTyp, "g");
}

}  // namespace
