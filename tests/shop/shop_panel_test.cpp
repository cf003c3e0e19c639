// The shop's panel: a row's price after the story offers, the mannequins' next steps, the upgrades' labels
// and holdings, and the quantity's totals however they are reached.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "shop/shop_screen.h"
#include "support/scripted_game.h"

namespace {

using shop::ShopBuyLabel;

// The fixture works on the scripted game's shared state: a test writes offers, levels or holdings
// into g(), and the panel is worked out from them at the next call. Values set for one table row
// stay in g() for the next, so the loops below write again the fields their cases depend on.
class ShopPanelTest : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    g().gameLanguage = "en";
    // One entry for each of eight items, all held at zero. The index is the item less one, so item
    // 3 reads entry 2.
    g().shopItemHoldInfoArray = std::vector<int>(8, 0);
  }
  // A missing panel is recorded as a failure naming its tab and item, and the test goes on with a
  // default panel instead of reading an empty optional. Tests that expect no panel therefore call
  // shopPanelOf directly.
  shop::ShopPanel panel(int tab, int item) {
    const auto p = shop::shopPanelOf(g(), tab, item);
    EXPECT_TRUE(p.has_value()) << tab << "_" << item;
    return p.value_or(shop::ShopPanel{});
  }
};

// Mode 50 goes with the halved rows and mode 1 with the doubled ones, and either needs its offer's
// flag as well: the last row has the mode alone and keeps its price.
TEST_F(ShopPanelTest, OffersHalveOrDoubleOnlyTheRowsTheyName) {
  struct Case {
    const char* what;
    int offer;  // 9..15
    int mode;   // storyEventRewardNum
    int tab, item;
    // A half price lowers both price and unitPrice, but a double raises the amount alone. Passion
    // shows 700 for the first lot while unitEarn stays 350, because further lots earn the plain
    // amount.
    std::int64_t price, amount, unitPrice, unitEarn;
  };
  const Case cases[] = {
      {"no offer", 0, 0, 5, 1, 1000, 1000, 1000, 1000},
      {"spree half price", 12, 50, 5, 6, 7, 12, 7, 12},
      {"gift box half price", 12, 50, 5, 8, 500, 1, 500, 1},
      {"carrot keeps its price under 12", 12, 50, 5, 1, 1000, 1000, 1000, 1000},
      {"carrot half price under 13", 13, 50, 5, 1, 500, 1000, 500, 1000},
      {"passion doubled", 10, 1, 2, 2, 300, 700, 300, 350},
      {"hours doubled", 12, 1, 5, 5, 3000, 24, 3000, 12},
      {"upgrades have no double", 14, 1, 6, 1, 10, 5, 10, 5},
      {"upgrades half price", 14, 50, 6, 2, 15000, 1, 15000, 1},
      {"gold offer leaves luck", 9, 50, 3, 1, 50, 50, 50, 50},
      {"a mode without its offer", 0, 50, 4, 1, 20, 2000, 20, 2000},
  };
  for (const Case& c : cases) {
    // All seven flags are written for every case, so the last case's offer is cleared. Offer 0
    // matches no k and leaves them all at zero.
    for (int k = 9; k <= 15; ++k) {
      int* offers[] = {&g().storyEventDiscountTypNum9,  &g().storyEventDiscountTypNum10,
                       &g().storyEventDiscountTypNum11, &g().storyEventDiscountTypNum12,
                       &g().storyEventDiscountTypNum13, &g().storyEventDiscountTypNum14,
                       &g().storyEventDiscountTypNum15};
      *offers[k - 9] = k == c.offer ? 1 : 0;
    }
    g().storyEventRewardNum = c.mode;
    const auto p = panel(c.tab, c.item);
    EXPECT_EQ(p.price, c.price) << c.what;
    EXPECT_EQ(p.amount, c.amount) << c.what;
    EXPECT_EQ(p.unitPrice, c.unitPrice) << c.what;
    EXPECT_EQ(p.unitEarn, c.unitEarn) << c.what;
  }
}

// With both flags up under mode 50, carrots stay at 1000, although offer 13 alone brings them to
// 500.
TEST_F(ShopPanelTest, BothPendingConsumableOffersLeaveTheFirstRowsAtFullPrice) {
  g().storyEventRewardNum = 50;
  g().storyEventDiscountTypNum12 = g().storyEventDiscountTypNum13 = 1;
  for (int item : {1, 2, 3, 7}) EXPECT_EQ(panel(5, item).price, panel(5, item).unitPrice);
  // Equal price and unitPrice don't prove a full price, since a halved carrot has 500 in both. The
  // fixed 1000 does.
  EXPECT_EQ(panel(5, 1).price, 1000);
  EXPECT_EQ(panel(5, 4).price, 15);
}

// Levels run to 7, where the label turns to Max and the description is empty while the price of
// the last step stays: 250 for the cloth mannequin, 150 for the sundry one.
TEST_F(ShopPanelTest, AMannequinShowsItsNextStep) {
  struct Case {
    bool cloth;
    int level;
    // The first cloth step has price type 2 and the later ones type 1, so the type has to be
    // checked along with the number.
    int priceTyp;
    std::int64_t price;
    bool described;
    ShopBuyLabel label;
  };
  const Case cases[] = {
      {true, 0, 2, 100000, true, ShopBuyLabel::Purchase}, {true, 1, 1, 100, true, ShopBuyLabel::Purchase},
      {true, 6, 1, 250, true, ShopBuyLabel::Purchase},    {true, 7, 1, 250, false, ShopBuyLabel::Max},
      {false, 4, 1, 100, true, ShopBuyLabel::Purchase},   {false, 6, 1, 150, true, ShopBuyLabel::Purchase},
      {false, 7, 1, 150, false, ShopBuyLabel::Max},
  };
  for (const Case& c : cases) {
    (c.cloth ? g().storeClothMannequinTyp : g().storeSundryMannequinTyp) = c.level;
    // Item 5 reads the cloth level and item 6 the sundry level, which is why the flag picks both
    // the field and the item.
    const auto p = panel(6, c.cloth ? 5 : 6);
    EXPECT_EQ(p.priceTyp, c.priceTyp) << c.cloth << c.level;
    EXPECT_EQ(p.price, c.price) << c.cloth << c.level;
    EXPECT_EQ(!p.exp.empty(), c.described) << c.cloth << c.level;
    EXPECT_EQ(p.label, c.label) << c.cloth << c.level;
    EXPECT_EQ(p.hold, c.level);
  }
  g().storeSundryMannequinTyp = 4;
  // The word looked for is English and relies on the language chosen in SetUp.
  EXPECT_NE(panel(6, 6).exp.find("period"), std::string::npos);
}

// A missing warehouse comes before the rack count: item 3 with one rack and no warehouse says
// NeedWarehouse1, yet still shows its holding of 1. With the warehouse there, 7 racks can still be
// added to and 8 are the maximum.
TEST_F(ShopPanelTest, TheUpgradesLabelsFollowWhatIsOwned) {
  struct Case {
    int item;
    // One racks number fills all four rack counts below, so a row's holding is compared with the
    // same number whichever rack it counts.
    int box, warehouse, racks, warehouse2;
    ShopBuyLabel label;
    std::int64_t hold;
  };
  using L = ShopBuyLabel;
  const Case cases[] = {
      {1, 200, 0, 1, 0, L::Max, 200},
      {1, 195, 0, 1, 0, L::Purchase, 195},
      {2, 30, 1, 1, 0, L::Owned, 1},
      {2, 30, 0, 1, 0, L::Purchase, 0},
      {3, 30, 0, 1, 0, L::NeedWarehouse1, 1},
      {3, 30, 1, 8, 0, L::Max, 8},
      {3, 30, 1, 7, 0, L::Purchase, 7},
      {4, 30, 1, 4, 0, L::Max, 4},
      {7, 30, 1, 1, 1, L::Owned, 1},
      {8, 30, 1, 1, 0, L::NeedWarehouse2, 1},
      {9, 30, 1, 4, 1, L::Max, 4},
      {9, 30, 1, 3, 1, L::Purchase, 3},
  };
  for (const Case& c : cases) {
    g().materialBoxMaxNum = c.box;
    g().warehouseHoldNum = c.warehouse;
    g().warehouseAddHoldNum = c.warehouse2;
    g().warehouseClothRackHoldNum = g().warehouseSundryRackHoldNum = c.racks;
    g().addWarehouseClothRackHoldNum = g().addWarehouseSundryRackHoldNum = c.racks;
    const auto p = panel(6, c.item);
    EXPECT_EQ(p.label, c.label) << c.item;
    EXPECT_EQ(p.hold, c.hold) << c.item;
    EXPECT_TRUE(p.holdShown);
    EXPECT_FALSE(p.earnShown);
  }
}

TEST_F(ShopPanelTest, CountersByTab) {
  g().shopItemHoldInfoArray[2] = 7;
  EXPECT_TRUE(panel(2, 1).earnShown);
  EXPECT_FALSE(panel(2, 1).holdShown);
  EXPECT_TRUE(panel(5, 3).earnShown && panel(5, 3).holdShown);
  EXPECT_EQ(panel(5, 3).hold, 7);
  EXPECT_FALSE(panel(8, 1).earnShown || panel(8, 1).holdShown);
  EXPECT_EQ(panel(8, 3).label, ShopBuyLabel::Purchase);
  // Tab 7 and the fourth item of tab 2 have no panel, and the empty optional is the expected
  // answer here.
  EXPECT_FALSE(shop::shopPanelOf(g(), 7, 1).has_value());
  EXPECT_FALSE(shop::shopPanelOf(g(), 2, 4).has_value());
}

// Max then nine minus on a half-price carrot asks 500 gold for one lot, not 5500 (10000 - 9 x 500).
TEST_F(ShopPanelTest, QuantityTotalsComeFromTheUnitValues) {
  // The first lot's amount is counted once and the others add unitEarn: ten lots of doubled hours
  // give 24 + 9 x 12 = 132, not 240. The price is simply unitPrice times n.
  struct Case {
    std::int64_t unitPrice, firstAmount, unitEarn;
    int n;
    std::int64_t price, amount;
  };
  const Case cases[] = {
      {1000, 1000, 1000, 3, 3000, 3000},  {1000, 1000, 1000, 10, 10000, 10000},
      {500, 1000, 1000, 1, 500, 1000},    {500, 1000, 1000, 2, 1000, 2000},
      {500, 1000, 1000, 10, 5000, 10000}, {3000, 24, 12, 2, 6000, 36},
      {3000, 24, 12, 10, 30000, 132},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shop::shopQuantityPrice(c.unitPrice, c.n), c.price) << c.n;
    EXPECT_EQ(shop::shopQuantityAmount(c.firstAmount, c.unitEarn, c.n), c.amount) << c.n;
  }
}

// The quantity buttons on the screen, with an offer standing: Max and then Minus back to one lot come to the
// same totals as one lot shown at first.
TEST_F(ShopPanelTest, MaxThenMinusToOneLotUnderAnOfferComesBackToOneLot) {
  struct Case {
    int offer, mode, item;
    std::int64_t maxPrice, maxAmount, onePrice, oneAmount;
  };
  const Case cases[] = {
      {13, 50, 1, 5000, 10000, 500, 1000},  // half-price carrots
      {12, 1, 5, 30000, 132, 3000, 24},     // double hours
  };
  for (const Case& c : cases) {
    g().storyEventRewardNum = c.mode;
    // Each comparison stores 1 or 0, so setting one offer also clears the other from the case
    // before.
    g().storyEventDiscountTypNum12 = c.offer == 12;
    g().storyEventDiscountTypNum13 = c.offer == 13;
    auto shop = std::make_unique<shop::ShopScreen>(g());
    shop->shopMenuSet(5);
    shop->shopItemInfoViewProc(c.item);
    // Both totals are copied before Max is pressed, because the buttons write their results into
    // these same fields.
    const std::int64_t firstPrice = g().shopItemPrice, firstAmount = g().shopItemNum;
    // Max asks for ten lots, so nine presses of Minus lead back to one.
    shop->itemPlusMinusProc(3);
    EXPECT_EQ(g().shopItemPrice, c.maxPrice) << c.offer;
    EXPECT_EQ(g().shopItemNum, c.maxAmount) << c.offer;
    for (int k = 0; k < 9; ++k) {
      steps(30);
      shop->itemPlusMinusProc(2);
    }
    EXPECT_EQ(shop->itemBuyNum, 1) << c.offer;
    EXPECT_EQ(g().shopItemPrice, c.onePrice) << c.offer;
    EXPECT_EQ(g().shopItemPrice, firstPrice) << c.offer;
    EXPECT_EQ(g().shopItemNum, c.oneAmount) << c.offer;
    EXPECT_EQ(g().shopItemNum, firstAmount) << c.offer;
    // The text on the screen is checked too, as the fields could be right while the clip still
    // showed an older total.
    EXPECT_EQ(shop->clip().at("mc_iteminfoclip.txt_price").text(), std::to_string(c.onePrice)) << c.offer;
  }
}

}  // namespace
