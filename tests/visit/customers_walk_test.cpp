/*
 * Checks the customers who walk through a visited boutique, first through the plain rule functions
 * that give kinds and action points, then through the slots of a live VisitScreen. The screen
 * tests start from customerArrayInitSet and then either let time run with steps or call the
 * movement procedures by hand on slot 1. A kind handed to a slot is gone from
 * customerDuplicateArray until the slot is freed, so the tests read the slots and the length of
 * that list together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/walk_paths.h"
#include "stage/clip.h"
#include "support/game_fixture.h"
#include "visit/visit_customer_rules.h"
#include "visit/visit_screen.h"

namespace {

TEST(VisitCustomerRules, KindsByArea) {
  EXPECT_EQ(visit::visitCustomerKinds(1), (std::vector<int>{101, 102, 103, 104, 501, 502, 503, 504, 6}));
  const struct {
    int area;
    std::size_t size;
    int lastFirst;
  } cases[] = {{2, 11, 105}, {9, 25, 112}, {10, 15, 113}, {12, 17, 115}, {14, 19, 117}, {18, 27, 121}};
  for (const auto& c : cases) {
    const std::vector<int> kinds = visit::visitCustomerKinds(c.area);
    ASSERT_EQ(kinds.size(), c.size) << c.area;
    // The list is two equal halves and a closing 6, the second half being the first plus 400. Area
    // 2 has 11 entries, so half is 5: entry 4 is 105, entry 9 is 505 and entry 10 is 6.
    const std::size_t half = (c.size - 1) / 2;
    EXPECT_EQ(kinds[half - 1], c.lastFirst) << c.area;
    EXPECT_EQ(kinds[2 * half - 1], c.lastFirst + 400) << c.area;
    EXPECT_EQ(kinds.back(), 6) << c.area;
  }
  EXPECT_TRUE(visit::visitCustomerKinds(0).empty());
  EXPECT_TRUE(visit::visitCustomerKinds(19).empty());
}

TEST(VisitCustomerRules, ActionPointsBySize) {
  const struct {
    int size;
    std::size_t points;
  } sizes[] = {{1, 19}, {2, 19}, {3, 20}};
  for (const auto& s : sizes) {
    const auto points = visit::visitorActionNumArray(s.size);
    EXPECT_EQ(points.size(), s.points);
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end()));
    // The points are sorted, so the last one is the largest, and checking it alone keeps all of
    // them inside the store path.
    EXPECT_LT(points.back(), data::storePathLength);
  }
  EXPECT_TRUE(visit::visitorActionNumArray(0).empty());
  // The fitting room is position 11 in sizes 1 and 2, 12 in size 3, which pauses at sundry rack 2 first.
  EXPECT_EQ(visit::visitorAction(1, 11).stop, 7);
  EXPECT_EQ(visit::visitorAction(2, 11).stop, 7);
  EXPECT_EQ(visit::visitorAction(3, 11).stop, 11);
  EXPECT_EQ(visit::visitorAction(3, 12).stop, 7);
  EXPECT_EQ(visit::visitorAction(1, 7).stop, 5);  // cloth rack 3, shown or not
  EXPECT_EQ(visit::visitorAction(1, 6).layer, 1);
  EXPECT_EQ(visit::visitorAction(3, 14).layer, 2);
  EXPECT_EQ(visit::visitorAction(1, 18).stop + visit::visitorAction(1, 18).stance, 0);
}

class VisitCustomers : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    visit = std::make_unique<visit::VisitScreen>(g());
    // Area 1 has nine kinds, which the list lengths of 9 and 8 in the tests below rely on.
    g().gotoStoreUserMapAreaNum = 1;
    g().gotoStoreUserStoreSizeNum = 1;
  }
  void TearDown() override {
    visit->customersOutSet();  // the shared figures leave this screen's holders
    visit.reset();
    GameFixture::TearDown();
  }
  // Slots are numbered from 1, so entry 0 is left out of the count; kind 0 marks a free slot.
  int busy() {
    int n = 0;
    for (int k = 1; k <= 15; ++k) n += visit->slot[static_cast<std::size_t>(k)].kind != 0;
    return n;
  }
  std::unique_ptr<visit::VisitScreen> visit;
};

TEST_F(VisitCustomers, ASetUpCallsOneCustomerOnly) {
  visit->customerArrayInitSet();
  EXPECT_EQ(visit->customerArray.size(), 9u);
  EXPECT_EQ(visit->customerDuplicateArray.size(), 8u);
  EXPECT_EQ(busy(), 1);
  EXPECT_EQ(visit->slot[1].mode, 1);
  steps(24 * 200);  // long enough for any walk to end
  EXPECT_EQ(busy(), 0);
  EXPECT_EQ(visit->customerDuplicateArray.size(), 9u);
}

TEST_F(VisitCustomers, PassingByTheWholeStreetFreesWithoutParking) {
  visit->customerArrayInitSet();
  auto& s = visit->slot[1];
  s.mode = 1;
  // Puts the walker at the last point of the street path, so that two calls are enough to end the
  // walk.
  s.count = data::streetPathLength - 1;
  visit->costomerMoveProc(1);
  const double x = visit->customerMove(1, true).x();
  visit->costomerMoveProc(1);
  EXPECT_EQ(s.kind, 0);
  // The call that frees the slot leaves x as it was: this way out does not move the holder to a
  // waiting place, unlike customersOutSet.
  EXPECT_EQ(visit->customerMove(1, true).x(), x);
  EXPECT_EQ(visit->customerDuplicateArray.size(), 9u);
}

TEST_F(VisitCustomers, StopsAreModesAndALayerChangeParksTheOtherHolder) {
  visit->customerArrayInitSet();
  auto& s = visit->slot[1];
  s.mode = 2;
  // Stop 11 becomes mode 14, while the interrupted mode 2 is kept in prevMode and is the mode
  // again after customerStartMotionProc.
  visit->customerStopMotionMode(11, 1);
  EXPECT_EQ(s.mode, 14);
  EXPECT_EQ(s.prevMode, 2);
  visit->customerStartMotionProc(1);
  EXPECT_EQ(s.mode, 2);
  // A slot has two holders, chosen by the flag. The change of layer must hand the position over,
  // so the other holder takes x 40 and this one goes to the parked place.
  visit->customerMove(1, true).setPos(40, 60);
  visit->customerUpDownChange(1, 1);
  EXPECT_EQ(s.mode, 3);
  EXPECT_EQ(visit->customerMove(1, false).x(), 40);
  EXPECT_EQ(visit->customerMove(1, true).x(), data::visitCustomerParkedPos.x);
  EXPECT_EQ(visit->customerMove(1, true).y(), data::visitCustomerParkedPos.y);
}

TEST_F(VisitCustomers, LeavingFreesEverySlot) {
  visit->customerArrayInitSet();
  // Set to a value other than 0 so that the reset by customersOutSet can be seen.
  visit->slot[1].checkNum = 1;
  visit->customersOutSet();
  EXPECT_EQ(busy(), 0);
  EXPECT_EQ(visit->slot[1].checkNum, 0);
  EXPECT_EQ(visit->customerMove(1, true).child("mc_customerload").children().size(), 0u);
  // Both moving parts of a slot wait at the same place, whether it was walking or not.
  for (int n : {1, 15})
    for (bool up : {true, false}) {
      EXPECT_EQ(visit->customerMove(n, up).x(), 0) << n;
      EXPECT_EQ(visit->customerMove(n, up).y(), 48) << n;
    }
}

}  // namespace
