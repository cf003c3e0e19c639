#include <gtest/gtest.h>

#include "browser_fixture.h"

namespace {

using testing_support::BrowserFixture;
using Codes = std::vector<std::string>;

class Drag : public BrowserFixture {
 protected:
  void SetUp() override {
    BrowserFixture::SetUp();
    fill("warehouseClothRackInfoArray1", {"11", "12", "13"}, {"100", "200", "300"});
    overseas->menuSet(1);
  }
  Codes rack1() { return codes("warehouseClothRackInfoArray1"); }
  stage::Clip& picture() { return overseas->clip().child("mc_clothdragclip"); }
};

// Released on no order the piece goes back to the end of its rack: a tap moves it to the last place.
TEST_F(Drag, TapMovesThePieceToTheEnd) {
  tapSlot(1);
  EXPECT_EQ(rack1(), (Codes{"12", "13", "11"}));
  EXPECT_EQ(prices("warehouseClothRackInfoArray1"), (Codes{"200", "300", "100"}));
  EXPECT_EQ(slotLabel(3), "typ1/c1");
  EXPECT_EQ(overseas->clickNum, 1);
  EXPECT_EQ(overseas->isClothDragMove, 0);
  EXPECT_EQ(picture().x(), -1000);
  EXPECT_EQ(overseas->returnClothDragClipTypNum, 0);
  EXPECT_EQ(g().foreignDelivery.deliveringNo, 0);
}

// Which drops an order takes: the very item, while it is not full; anything else goes back at once.
TEST_F(Drag, OrderTakesOnlyItsItem) {
  struct Case {
    const char* what;
    int typ, no, num, progress;
    bool taken;
  };
  for (const Case& c : {Case{"same item", 1, 2, 3, 1, true}, Case{"other number", 1, 3, 3, 0, false},
                        Case{"other type", 4, 2, 3, 0, false}, Case{"full", 1, 2, 3, 3, false},
                        Case{"no order", 0, 0, 0, 0, false}}) {
    SCOPED_TRACE(c.what);
    fill("warehouseClothRackInfoArray1", {"11", "12", "13"});
    overseas->menuSet(1);
    overseas->clickNum = 1;
    overseas->clip().child("mc_textdataload").setVisible(false);
    g().foreignDelivery.deliveringNo = 0;
    order(3, c.typ, c.no, c.num, c.progress);
    const std::size_t sent = scripted.sent.size();
    dragTo(2, view(3));
    EXPECT_EQ(scripted.sent.size(), sent + (c.taken ? 1 : 0));
    EXPECT_EQ(g().foreignDelivery.deliveringNo, c.taken ? 3 : 0);
    EXPECT_EQ(rack1(), c.taken ? (Codes{"11", "13"}) : (Codes{"11", "13", "12"}));
    EXPECT_EQ(overseas->clip().child("mc_textdataload").visible(), c.taken);
    EXPECT_EQ(overseas->clickNum, 1);
    EXPECT_EQ(picture().x(), -1000);
    if (c.taken) {
      ASSERT_EQ(endpoints().back(), "func_No52");
      EXPECT_EQ(lastField("sd"), "703");
      EXPECT_EQ(g().foreignDelivery.broochNum, 0);
      EXPECT_EQ(overseas->clip().at("mc_deliveryview3.mc_effect").currentFrame(), 2);
      // Until the answer the piece is on no rack and the browser holds still.
      overseas->mcMenuProc(4);
      overseas->mcMenuclipBtnblankProc(1);
      EXPECT_EQ(overseas->menuNum, 1);
      EXPECT_EQ(overseas->isClothDragMove, 0);
    }
  }
}

// Over two views only the lower-numbered one is asked.
TEST_F(Drag, LowerViewDecides) {
  order(1, 1, 9);
  order(2, 1, 2);
  const stage::Point a = view(1), b = view(2);
  dragTo(2, {(a.x + b.x) / 2, a.y});
  EXPECT_EQ(g().foreignDelivery.deliveringNo, 0);
  EXPECT_EQ(rack1(), (Codes{"11", "13", "12"}));
}

// The card under the finger takes the drop, even near its edges where the picture also covers a neighbour.
TEST_F(Drag, CardUnderTheFingerDecides) {
  for (const double dx : {-60.0, 60.0}) {
    SCOPED_TRACE(dx);
    fill("warehouseClothRackInfoArray1", {"11", "12", "13"});
    overseas->menuSet(1);
    overseas->clickNum = 1;
    overseas->clip().child("mc_textdataload").setVisible(false);
    g().foreignDelivery.deliveringNo = 0;
    order(1, 1, 9);
    order(2, 1, 2);
    order(3, 1, 9);
    const stage::Point b = view(2);
    dragTo(2, {b.x + dx, b.y});
    EXPECT_EQ(g().foreignDelivery.deliveringNo, 2);
    EXPECT_EQ(rack1(), (Codes{"11", "13"}));
  }
}

// One hand-over at a time: while a unit awaits its reply a second drop goes back and keeps the first's order.
TEST_F(Drag, SecondHandOverWaits) {
  order(2, 1, 2);
  order(4, 1, 3);
  g().foreignDelivery.deliveringNo = 2;  // a bought unit of order 2 is on its way
  dragTo(3, view(4));
  EXPECT_EQ(g().foreignDelivery.deliveringNo, 2);
  EXPECT_EQ(rack1(), (Codes{"11", "12", "13"}));
}

// A delivered unit leaves the return copy, but nothing comes back of it when the screen later puts back.
TEST_F(Drag, DeliveredPieceNeverComesBack) {
  order(1, 1, 1);
  dragTo(1, view(1));
  ASSERT_EQ(g().foreignDelivery.deliveringNo, 1);
  // The reply's "ok": the unit is counted, the drag copy cleared, the hand-over done.
  overseas->clothDragClipTypNum = overseas->clothDragClipSubNum = 0;
  overseas->clothDragClipPriceNum = 0;
  g().foreignDelivery.deliveringNo = 0;
  overseas->clothDragReturnProc();
  EXPECT_EQ(rack1(), (Codes{"12", "13"}));
  EXPECT_EQ(overseas->returnClothDragClipTypNum, 1);
}

// A refused hand-over brings the piece back once its reply has closed the hand-over; a put-back asked
// for while the reply is still awaited leaves it to that reply.
TEST_F(Drag, RefusedPieceComesBackOnce) {
  order(1, 1, 1);
  dragTo(1, view(1));
  overseas->clothDragReturnProc();  // leaving meanwhile
  EXPECT_EQ(rack1(), (Codes{"12", "13"}));
  g().foreignDelivery.deliveringNo = 0;  // the refusal
  overseas->clothDragReturnProc();
  overseas->clothDragReturnProc();
  EXPECT_EQ(rack1(), (Codes{"12", "13", "11"}));
  EXPECT_EQ(prices("warehouseClothRackInfoArray1"), (Codes{"200", "300", "100"}));
}

// A piece goes back to its own rack whatever the browser shows by then (a re-initialisation brings the
// overseas browser back to warehouse 1), and to another rack of its kind only when its own is full.
TEST_F(Drag, ReturnFindsItsOwnRack) {
  fill("warehouseClothRackInfoArray11", {"21", "22"});
  fill("warehouseClothRackInfoArray9", {"31"});
  overseas->warehouseModeNum = 2;
  overseas->menuSet(3);
  order(1, 2, 2);
  dragTo(2, view(1));
  overseas->warehouseModeNum = 1;
  overseas->menuSet(5);
  g().foreignDelivery.deliveringNo = 0;  // refused
  overseas->clothDragReturnProc();
  EXPECT_EQ(codes("warehouseClothRackInfoArray11"), (Codes{"21", "22"}));
  EXPECT_TRUE(codes("warehouseClothRackInfoArray5").empty());

  overseas->warehouseModeNum = 2;
  overseas->menuSet(3);
  overseas->clip().child("mc_textdataload").setVisible(false);  // the reload's view
  overseas->mcMenuclipBtnblankProc(1);
  fill("warehouseClothRackInfoArray11", {"41", "42", "43", "44", "45", "46"});  // filled meanwhile
  overseas->mcClothDrop();
  EXPECT_EQ(codes("warehouseClothRackInfoArray11").size(), 6u);
  EXPECT_EQ(codes("warehouseClothRackInfoArray9"), (Codes{"31", "21"}));
}

// While a piece is out the warehouse switch holds still.
TEST_F(Drag, NoSwitchWhileAPieceIsOut) {
  order(1, 1, 1);
  overseas->mcMenuclipBtnblankProc(1);
  overseas->mcWarehouseMenuclip();
  EXPECT_EQ(overseas->warehouseModeNum, 1);
  overseas->mcClothDrop();
  overseas->mcWarehouseMenuclip();
  EXPECT_EQ(overseas->warehouseModeNum, 2);
}

// A screen taken away during a drag puts the piece back and parks the picture.
TEST_F(Drag, LeavingPutsThePieceBack) {
  app->stage.pointerDown(blank(2));
  ASSERT_EQ(overseas->isClothDragMove, 1);
  overseas->clip().removeFromParent();
  steps(1);
  EXPECT_EQ(overseas->isClothDragMove, 0);
  EXPECT_EQ(picture().x(), -1000);
  EXPECT_EQ(rack1(), (Codes{"11", "13", "12"}));
  app->stage.pointerUp(blank(2));
  EXPECT_EQ(rack1(), (Codes{"11", "13", "12"}));
}

}  // namespace
