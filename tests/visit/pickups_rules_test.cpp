/*
 * Checks what a pick-up gives and where a gift is stored, without building a screen. The random
 * choices are passed in as a Draw, so a test can force the lowest or the highest result and look
 * at both ends of a range. The rack rule is the part that needs a game object, because it reads
 * the rack lists and the numbers of racks and warehouses held.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "visit/visit_pickup_rules.h"

namespace {

using visit::Draw;

// Both ends of each band are listed, so a limit moved by one fails. Of the 100 rolls, 20 give kind
// 1, 50 give kind 2, and 15 each give kinds 3 and 4.
TEST(VisitPickupRules, RollChoosesKind) {
  const struct {
    int roll, kind;
  } cases[] = {{1, 1}, {20, 1}, {21, 2}, {70, 2}, {71, 3}, {85, 3}, {86, 4}, {100, 4}};
  for (const auto& c : cases) EXPECT_EQ(visit::receiveKindOf(c.roll), c.kind) << c.roll;
}

// The limit is 30, so a count of 28 leaves two bubbles. A rack that is not shown uses up none of
// them: with rack 2 missing, bubbles 1 and 3 appear. A count already past the limit, such as 45,
// gives none.
TEST(VisitPickupRules, BubblesStopAtTheDaysLimit) {
  const struct {
    int count;
    std::array<bool, 3> racks;
    std::vector<int> bubbles;
  } cases[] = {
      {0, {true, true, true}, {1, 2, 3}}, {27, {true, true, true}, {1, 2, 3}},
      {28, {true, true, true}, {1, 2}},   {29, {true, true, true}, {1}},
      {30, {true, true, true}, {}},       {45, {true, true, true}, {}},
      {28, {true, false, true}, {1, 3}},  {0, {false, false, false}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(visit::receiveBubbles(c.count, c.racks), c.bubbles) << c.count;
}

TEST(VisitPickupRules, AmountsSpanTheirRanges) {
  // A draw for n answers 0 to n - 1, so these two reach the first and the last value of a range.
  const Draw low = [](int) { return 0; };
  const Draw high = [](int n) { return n - 1; };
  EXPECT_EQ(visit::receiveAmount(visit::ReceiveGold, low), 10);
  EXPECT_EQ(visit::receiveAmount(visit::ReceiveGold, high), 50);
  for (int kind : {visit::ReceivePassion, visit::ReceiveLuck}) {
    EXPECT_EQ(visit::receiveAmount(kind, low), 1);
    EXPECT_EQ(visit::receiveAmount(kind, high), 3);
  }
}

TEST(VisitPickupRules, ClothCarriesItsTopPriceAndNeverTypeSeven) {
  const visit::ReceiveClothPick first = visit::receiveClothPick([](int) { return 0; });
  EXPECT_EQ(first.typ, 1);
  EXPECT_EQ(first.no, 1);
  EXPECT_EQ(first.price, 35);
  // The highest draw has to end at type 6; if type 7 could be drawn, it would show up here.
  const visit::ReceiveClothPick last = visit::receiveClothPick([](int n) { return n - 1; });
  EXPECT_EQ(last.typ, 6);
  EXPECT_EQ(last.no, 90);
}

class VisitPickupRacks : public testing_support::GameFixture {
 protected:
  // The number of entries decides whether a rack is full, so one code repeated will do. Cloth
  // racks are full at six because the test sets currentClothRackMaxNum to 6; sundry racks are
  // filled with nine.
  static std::vector<std::string> full(int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), "11");
  }
};

// The search goes through the atelier, then the first warehouse, then the added one. The result
// holds either the key of the rack to use or the key of a message, and the other stays empty.
TEST_F(VisitPickupRacks, FirstRackWithRoomInOrder) {
  struct Case {
    const char* what;
    bool sundry;
    std::function<void(game::mainclip&)> set;
    std::string key, fullKey;
  };
  // A case names only what differs from the base state that the loop below sets up.
  const Case cases[] = {
      {"atelier rack 1", false, [](game::mainclip&) {}, "atelierClothRackInfoArray1", ""},
      {"one atelier rack, no warehouse", false,
       [](game::mainclip& m) { m.atelierClothRackInfoArray1 = full(6); }, "",
       "visitpickups.full.cloth.atelier"},
      {"second atelier rack", false,
       [](game::mainclip& m) {
         // Holding a second rack is what opens it: in the case before, rack 2 is just as empty but
         // is not held, so the result is the full message.
         m.atelierClothRackHoldNum = 2;
         m.atelierClothRackInfoArray1 = full(6);
       },
       "atelierClothRackInfoArray2", ""},
      {"sundry never on a cloth rack", true,
       [](game::mainclip& m) { m.atelierSundryRackInfoArray1 = full(9); }, "",
       "visitpickups.full.sundry.atelier"},
      {"warehouse 1", false,
       [](game::mainclip& m) {
         m.atelierClothRackInfoArray1 = full(6);
         m.warehouseHoldNum = 1;
         m.warehouseClothRackHoldNum = 2;
         m.warehouseClothRackInfoArray1 = full(6);
       },
       "warehouseClothRackInfoArray2", ""},
      {"warehouse 2 not owned", false,
       [](game::mainclip& m) {
         // The added warehouse is not held, so the search ends at the first one. Because a
         // warehouse is held, the message is the one for storage and not the one for the atelier.
         m.atelierClothRackInfoArray1 = full(6);
         m.warehouseHoldNum = 1;
         m.warehouseClothRackHoldNum = 1;
         m.warehouseClothRackInfoArray1 = full(6);
       },
       "", "visitpickups.full.cloth.storage"},
      {"warehouse 2 cloth is rack 8 + k", false,
       [](game::mainclip& m) {
         m.atelierClothRackInfoArray1 = full(6);
         m.warehouseHoldNum = m.warehouseAddHoldNum = 1;
         m.warehouseClothRackHoldNum = 1;
         m.warehouseClothRackInfoArray1 = full(6);
         // The added warehouse numbers its cloth racks from 9, so its rack 1 is 8 + 1 = 9.
         m.addWarehouseClothRackHoldNum = 1;
       },
       "warehouseClothRackInfoArray9", ""},
      {"warehouse 2 sundry is rack 4 + k", true,
       [](game::mainclip& m) {
         m.atelierSundryRackInfoArray1 = full(9);
         m.warehouseHoldNum = m.warehouseAddHoldNum = 1;
         m.warehouseSundryRackHoldNum = 1;
         m.warehouseSundryRackInfoArray1 = full(9);
         // With two sundry racks held here, rack 4 + 1 = 5 is full and the choice moves on to 4 +
         // 2 = 6.
         m.addWarehouseSundryRackHoldNum = 2;
         m.warehouseSundryRackInfoArray5 = full(9);
       },
       "warehouseSundryRackInfoArray6", ""},
      {"every rack full", true,
       [](game::mainclip& m) {
         m.atelierSundryRackInfoArray1 = full(9);
         m.warehouseHoldNum = m.warehouseAddHoldNum = 1;
         m.warehouseSundryRackHoldNum = 1;
         m.warehouseSundryRackInfoArray1 = full(9);
         m.addWarehouseSundryRackHoldNum = 1;
         m.warehouseSundryRackInfoArray5 = full(9);
       },
       "", "visitpickups.full.sundry.storage"},
  };
  for (const Case& c : cases) {
    game::mainclip& m = this->g();
    // All cases run on the same game, so each rack that a case may fill is emptied first. A new
    // case that fills another rack must add it to this list, or its entries carry over into the
    // next cases.
    for (auto* rack :
         {&m.atelierClothRackInfoArray1, &m.atelierClothRackInfoArray2, &m.atelierSundryRackInfoArray1,
          &m.warehouseClothRackInfoArray1, &m.warehouseClothRackInfoArray2, &m.warehouseSundryRackInfoArray1,
          &m.warehouseSundryRackInfoArray5, &m.warehouseSundryRackInfoArray6,
          &m.warehouseClothRackInfoArray9})
      rack->clear();
    m.warehouseClothRackHoldNum = m.warehouseSundryRackHoldNum = 0;
    m.addWarehouseClothRackHoldNum = m.addWarehouseSundryRackHoldNum = 0;
    m.currentClothRackMaxNum = 6;
    m.atelierClothRackHoldNum = 1;
    m.warehouseHoldNum = m.warehouseAddHoldNum = 0;
    // Runs after the base state is set, or the case's own numbers would be overwritten.
    c.set(m);
    const visit::ReceiveRack rack = visit::receiveRackOf(m, c.sundry);
    EXPECT_EQ(rack.codesKey, c.key) << c.what;
    EXPECT_EQ(rack.fullKey, c.fullKey) << c.what;
  }
}

}  // namespace
