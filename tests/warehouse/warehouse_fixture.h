// The two warehouses on a launched game: the game's own scenes (menu 23 and 24) with the day's clocks,
// both warehouses owned with their racks, and calls that mount a business day as the map's boutique
// would, show a warehouse and tap its controls by their paths.
#pragma once

#include <string>

#include "day/day_scenes.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/day_fixture.h"
#include "warehouse/warehouse.h"

namespace testing_support {

class WarehouseFixture : public DayFixture {
 protected:
  void SetUp() override {
    DayFixture::SetUp();
    own(2);
  }
  // Owns warehouses 1..count (0 none) with every rack and shelf; call before dayOpen().
  void own(int count, int clothRacks = 8, int sundryRacks = 4) {
    g().warehouseHoldNum = count >= 1 ? 1 : 0;
    g().warehouseClothRackHoldNum = count >= 1 ? clothRacks : 0;
    g().warehouseSundryRackHoldNum = count >= 1 ? sundryRacks : 0;
    g().warehouseAddHoldNum = count >= 2 ? 1 : 0;
    g().addWarehouseClothRackHoldNum = count >= 2 ? clothRacks : 0;
    g().addWarehouseSundryRackHoldNum = count >= 2 ? sundryRacks : 0;
  }
  warehouse::Warehouse& w1() { return *warehouse::warehouseOf(g(), 23); }
  warehouse::Warehouse& w2() { return *warehouse::warehouseOf(g(), 24); }
  warehouse::Warehouse& w(int number) { return number == 1 ? w1() : w2(); }
  // A day mounted (every scene set up), then warehouse `number` shown (0 stays on the floor).
  void dayOpen(int number = 1) {
    day::salesMenuMCOpen(g());
    if (number != 0) day::salesMenuMCMove(g(), 22 + number);
  }
  // The scene shown now (21..24).
  stage::Clip& shown() { return g().menuMC[static_cast<std::size_t>(g().mapStoreMenuNum)]->clip(); }
  // A tap in the middle of a control: a clip, or a dotted path below the scene shown now.
  using DayFixture::tap;
  void tap(const std::string& path) { tap(shown().at(path)); }
};

}  // namespace testing_support
