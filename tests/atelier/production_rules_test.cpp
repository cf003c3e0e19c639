// The lines' arithmetic: ticks a step takes, what a worker's trade, the cheering staff and the finishing add
// to a piece, and the racks' room.
#include "atelier/production_rules.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace atelier;

TEST(ProductionRules, StepTicksByStaffCheeringAndPotion) {
  struct Case {
    int staff;
    bool cheering, potion;
    int ticks;
  };
  for (const Case c :
       {Case{0, false, false, 0}, Case{1, false, false, 6}, Case{2, false, false, 5}, Case{1, true, false, 5},
        Case{1, true, true, 4}, Case{2, true, true, 3}, Case{2, false, true, 4}, Case{7, false, false, 0}})
    EXPECT_EQ(stepTicks(c.staff, c.cheering, c.potion), c.ticks) << c.staff << c.cheering << c.potion;
}

TEST(ProductionRules, AWorkerSkilledInTheTypeAddsTen) {
  struct Case {
    int staff, type, bonus;
  };
  for (const Case c : {Case{2, 1, 10}, Case{2, 2, 0}, Case{1, 1, 0}, Case{3, 2, 10}, Case{4, 3, 10},
                       Case{5, 4, 10}, Case{5, 5, 0}})
    EXPECT_EQ(staffFitBonus(c.staff, c.type), c.bonus) << c.staff << " on " << c.type;
}

// Draws handed out in order: the chance (0..9) first, then the amount within the range.
Draw draws(std::deque<int> values) {
  return [values](int) mutable {
    const int v = values.front();
    values.pop_front();
    return v;
  };
}

TEST(ProductionRules, CheeringAddsItsRangeForEveryCheeringStaffHeld) {
  struct Case {
    int cheering, held, type;
    std::deque<int> draws;
    std::int64_t bonus;
  };
  for (const Case& c : {
           Case{5, 3, 6, {4, 0}, 240},   // a win at 5 of 10, the range's lowest: 80 x 3
           Case{5, 3, 6, {0, 20}, 300},  // its highest: 100 x 3
           Case{5, 3, 6, {5, 0}, 0},     // 6 of 10 misses
           Case{5, 3, 4, {0, 0}, 0},     // cheering staff 5 favours type 6 only
           Case{1, 1, 1, {2, 10}, 40},   // 30..50 for type 1
           Case{4, 2, 4, {0, 20}, 160},  // 60..80 for type 4, two held
       })
    EXPECT_EQ(cheeringPriceBonus(c.cheering, c.held, c.type, draws(c.draws)), c.bonus)
        << "cheering " << c.cheering << " type " << c.type;
}

TEST(ProductionRules, AFinishedPieceFetchesItsSalePriceTimesOnePointEight) {
  EXPECT_EQ(finishedPrice(10, 0), 18);
  EXPECT_EQ(finishedPrice(35, 12), 63 + 12);
  EXPECT_EQ(finishedPrice(15, 10), 27 + 10);
  EXPECT_EQ(finishedPrice(std::nullopt, 500), 20);  // a design without a price
}

TEST(ProductionRules, RacksHaveRoomWhileHangingAndUnderWayStayBelowTheSlots) {
  EXPECT_FALSE(rackHasRoom(6, 1, 4, 2));
  EXPECT_TRUE(rackHasRoom(6, 1, 4, 1));
  EXPECT_TRUE(rackHasRoom(6, 2, 6, 5));
  EXPECT_FALSE(rackHasRoom(9, 1, 9, 0));
  EXPECT_FALSE(rackHasRoom(9, 0, 0, 0));  // no rack of the kind owned
}

}  // namespace
