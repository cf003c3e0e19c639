// Two players race for the last unit of an order: the one whose hand-over the server counts first gets it;
// the other's piece, dragged from a warehouse rack, comes back with a note, and the reload shows the winner.
#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "delivery/delivery_calls.h"

namespace {

using Codes = std::vector<std::string>;

class CallRace : public testing_support::BrowserFixture {
 protected:
  void SetUp() override {
    BrowserFixture::SetUp();
    while (!scripted.open.empty()) reply(R"({"result":"error","message":"Later"})");  // the opening's load
    overseas->clip().child("mc_guidetextclip").gotoAndStop(1);
    fill("warehouseClothRackInfoArray1", {"11", "12"}, {"100", "200"});
    overseas->menuSet(1);
    order(1, 1, 1, 3, 2);  // one unit short
  }
  Codes rack1() { return codes("warehouseClothRackInfoArray1"); }
  // The board as the server holds it once the winner's unit is in: order 1 full, its last entry the winner's.
  std::string boardAfter(const std::string& winner) {
    std::string log = R"({"sid":"701","typ":1,"num":1,"cnt":3,"user":[{"uid":7,"shopname":"Mia"},)"
                      R"({"uid":8,"shopname":"Lou"},)" +
                      winner + "]}";
    for (int k = 2; k <= 5; ++k)
      log += R"(,{"sid":")" + std::to_string(700 + k) + R"(","typ":2,"num":3,"cnt":5,"user":[]})";
    return R"({"result":"ok","data":{"did":9,"foreignDeliveryTimerInfo":"","Log":[)" + log + "]}}";
  }
};

TEST_F(CallRace, TheSecondHandOverForTheLastUnitGetsItsPieceBack) {
  dragTo(1, view(1));
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No52");
  EXPECT_EQ(rack1(), (Codes{"12"})) << "the piece is with the hand-over";
  reply(R"({"result":"complete"})");  // another player's unit was counted first
  EXPECT_EQ(rack1(), (Codes{"12", "11"}));
  EXPECT_EQ(prices("warehouseClothRackInfoArray1"), (Codes{"200", "100"}));
  EXPECT_EQ(overseas->clip().child("mc_guidetextclip").currentLabel(), "typ2");
  EXPECT_EQ(g().qmGoldNum, 0) << "nothing paid";
  ASSERT_EQ(endpoint(scripted.sent.size() - 1), "func_No35");
  reply(boardAfter(R"({"uid":5,"shopname":"Other Boutique"})"));
  EXPECT_EQ(g().foreignDelivery.orders[0].progress, 3);
  EXPECT_EQ(g().foreignDelivery.orders[0].userShopName.back(), "Other Boutique");
  overseas->clothDragReturnProc();  // leaving later puts nothing back twice
  EXPECT_EQ(rack1(), (Codes{"12", "11"}));
}

TEST_F(CallRace, TheFirstHandOverKeepsItsPiece) {
  g().foreignDelivery.orders[0].gold = 250;
  dragTo(1, view(1));
  ok();
  EXPECT_EQ(g().foreignDelivery.orders[0].progress, 3);
  EXPECT_EQ(g().qmGoldNum, 250);
  EXPECT_EQ(g().foreignDelivery.deliveringNo, 0);
  overseas->clothDragReturnProc();  // leaving: the delivered piece stays delivered
  EXPECT_EQ(rack1(), (Codes{"12"}));
}

}  // namespace
