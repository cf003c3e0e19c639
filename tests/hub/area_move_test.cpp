// What the move into the next area asks: the level, the price (a gold price halved by the story's offer,
// a brooch price never) and, out of areas 10 to 17, a hundred made of each local design.
#include "hub/area_move.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

class AreaMoveTest : public testing_support::GameFixture {};

TEST_F(AreaMoveTest, TheNextAreaAsksItsLevelItsPriceAndItsLocalDesigns) {
  struct Row {
    int area, level;
    std::int64_t gold, brooch;
    int offer, made;  // the half-price offer; the made count of each of the area's three local designs
    int wantTyp;
    std::int64_t wantPrice;
    bool levelMet, moneyMet, clothAsked, clothMet;
  };
  const Row rows[] = {
      {1, 4, 30000, 0, 0, 0, 2, 30000, true, true, false, true},             // equal level and gold buy
      {1, 3, 29999, 0, 0, 0, 2, 30000, false, false, false, true},           //
      {1, 4, 15000, 0, 1, 0, 2, 15000, true, true, false, true},             // the offer halves gold
      {9, 50, 5000000, 0, 0, 0, 2, 5000000, true, true, false, true},        // area 9 asks no designs
      {10, 55, 0, 100, 1, 100, 1, 100, true, true, true, true},              // a brooch price stays whole
      {10, 55, 0, 99, 0, 100, 1, 100, true, false, true, true},              //
      {10, 55, 0, 100, 0, 99, 1, 100, true, true, true, false},              // 99 made is not enough
      {17, 90, 100000000, 0, 1, 100, 2, 100000000, true, true, true, true},  // 200000000 halved
  };
  for (const Row& r : rows) {
    g().mapAreaNum = r.area;
    g().qmGameLevelNum = r.level;
    g().qmGoldNum = r.gold;
    g().qmBroochNum = r.brooch;
    g().storyEventDiscountTypNum22 = r.offer;
    g().clothHoldInfoArray2.assign(54, 0);
    // Only area a's own designs count: 3a - 2 to 3a of type 2.
    for (int i = 3 * r.area - 3; i < 3 * r.area; ++i) g().clothHoldInfoArray2[i] = r.made;
    const hub::AreaMoveCheck c = hub::areaMoveCheck(g());
    const std::string at = "area " + std::to_string(r.area) + " level " + std::to_string(r.level);
    EXPECT_EQ(c.priceTyp, r.wantTyp) << at;
    EXPECT_EQ(c.price, r.wantPrice) << at;
    EXPECT_EQ(c.levelMet, r.levelMet) << at;
    EXPECT_EQ(c.moneyMet, r.moneyMet) << at;
    EXPECT_EQ(c.clothAsked, r.clothAsked) << at;
    EXPECT_EQ(c.clothMet, r.clothMet) << at;
    EXPECT_EQ(c.met(), r.levelMet && r.moneyMet && r.clothMet) << at;
  }
}

}  // namespace
