#include "delivery/delivery_rules.h"

#include <gtest/gtest.h>

#include <deque>

#include "data/cloth.h"

namespace {

using delivery::Holdings;
using delivery::UnitPay;

// A random source that gives the values it was handed, then 0.
delivery::Random01 script(std::deque<double> values) {
  return [values = std::move(values)]() mutable {
    if (values.empty()) return 0.0;
    const double v = values.front();
    values.pop_front();
    return v;
  };
}

TEST(DeliveryRules, TypeBonusDoesNotRiseWithTheType) {
  const std::int64_t expected[] = {0, 100, 300, 500, 1000, 800, 1200, 1500, 0};
  for (int t = 0; t <= 8; ++t) EXPECT_EQ(delivery::typeBonus(t), expected[t]) << "type " << t;
}

TEST(DeliveryRules, UnitPay) {
  struct Case {
    std::int64_t base;
    int quantity, typ;
    UnitPay pay;
  };
  const Case cases[] = {
      {35, 5, 1, {275, 27}},    // floor(35 x 5) + 100
      {35, 1, 1, {135, 13}},    //
      {0, 5, 1, {100, 10}},     // experience never below 10
      {0, 1, 2, {300, 30}},     //
      {40, 3, 4, {1120, 112}},  // type 4 earns 1000 ...
      {40, 3, 5, {920, 92}},    // ... and type 5 only 800
      {9, 1, 1, {109, 10}},     // floor(109 / 10) = 10
  };
  for (const Case& c : cases)
    EXPECT_EQ(delivery::unitPay(c.base, c.quantity, c.typ), c.pay)
        << c.base << " x " << c.quantity << " type " << c.typ;
}

// Each order draws a roll of 1..10, a number and a quantity; a draw of 0.999 takes the top of its range.
TEST(DeliveryRules, OverseasRollChoosesTypeAndRangeOfNumbers) {
  struct Case {
    int roll, typ, topNumber;
  };
  const Case cases[] = {{1, 7, 5},  {2, 6, 80}, {3, 4, 130}, {4, 4, 130}, {5, 3, 39},
                        {6, 3, 39}, {7, 5, 8},  {8, 2, 54},  {9, 1, 33},  {10, 1, 33}};
  for (const Case& c : cases) {
    const double roll = (c.roll - 1) / 10.0 + 0.05;
    const auto orders = delivery::overseasDraw(script({roll, 0.999, 0.999, roll, 0.0, 0.0}));
    EXPECT_EQ(orders[0].typ, c.typ) << "roll " << c.roll;
    EXPECT_EQ(orders[0].no, c.topNumber) << "roll " << c.roll;
    EXPECT_EQ(orders[0].num, 7);
    EXPECT_EQ(orders[1].no, 1);
    EXPECT_EQ(orders[1].num, 5);
    for (const auto& o : orders) EXPECT_EQ(o.progress, 0);
    const UnitPay pay = delivery::unitPay(data::clothBaseAmount(c.typ, c.topNumber)[4], 7, c.typ);
    EXPECT_EQ(orders[0].gold, pay.gold);
    EXPECT_EQ(orders[0].exp, pay.exp);
  }
}

TEST(DeliveryRules, ExpressAsksStarterItemsOfAPlayerWhoHoldsNothingElse) {
  Holdings held;
  held[1] = std::vector<int>(33, 0);  // the starter line counts whether held or not
  for (std::size_t t = 2; t <= 7; ++t)
    held[t] = std::vector<int>(static_cast<std::size_t>(data::clothTypeSize(static_cast<int>(t))), 0);
  // type pick, number, quantity for each order
  const auto orders = delivery::expressDraw(held, script({0.99, 0.999, 0.999, 0.5, 0.0, 0.0}));
  for (const auto& o : orders) EXPECT_EQ(o.typ, 1);
  EXPECT_EQ(orders[0].no, 33);
  EXPECT_EQ(orders[0].num, 3);
  EXPECT_EQ(orders[1].no, 1);
  EXPECT_EQ(orders[1].num, 1);
}

// The eligible types are equally likely, however many items each holds; the number comes from what is held.
TEST(DeliveryRules, ExpressPicksAmongTheTypesHeldAndTheirHeldNumbers) {
  Holdings held;
  held[1] = std::vector<int>(33, 1);
  held[3] = {0, 2, 0, 5};  // numbers 2 and 4 held
  held[6] = std::vector<int>(90, 1);
  struct Case {
    double typePick, numberPick;
    int typ, no;
  };
  const Case cases[] = {
      {0.0, 0.0, 1, 1}, {0.34, 0.0, 3, 2}, {0.34, 0.99, 3, 4}, {0.67, 0.999, 6, 90}, {0.67, 0.0, 6, 1}};
  for (const Case& c : cases) {
    const auto orders = delivery::expressDraw(held, script({c.typePick, c.numberPick, 0.5}));
    EXPECT_EQ(orders[0].typ, c.typ) << c.typePick;
    EXPECT_EQ(orders[0].no, c.no) << c.typePick << " " << c.numberPick;
    EXPECT_EQ(orders[0].num, 2);
  }
}

// A load prices each order by an item drawn over its whole type; its own number stays.
TEST(DeliveryRules, LoadPricingDrawsAPricingItemOverTheWholeType) {
  game::DeliveryBoard board;
  board.orders[0].typ = 4, board.orders[0].no = 3, board.orders[0].num = 6;
  board.orders[1].typ = 1, board.orders[1].no = 9, board.orders[1].num = 2;
  delivery::loadPricing(board, script({0.999, 0.0}));
  const UnitPay first = delivery::unitPay(data::clothBaseAmount(4, 130)[4], 6, 4);
  const UnitPay second = delivery::unitPay(data::clothBaseAmount(1, 1)[4], 2, 1);
  EXPECT_EQ(board.orders[0].gold, first.gold);
  EXPECT_EQ(board.orders[0].exp, first.exp);
  EXPECT_EQ(board.orders[0].no, 3);
  EXPECT_EQ(board.orders[1].gold, second.gold);
  EXPECT_EQ(board.orders[2].gold, 0);  // no order there: nothing priced
}

}  // namespace
