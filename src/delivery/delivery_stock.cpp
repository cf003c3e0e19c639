/*
 * Turns a browser rack into the lists that hold its pieces, and changes those lists without
 * leaving a drawn scene out of step. Whether a day runs decides between stored racks and the
 * scene's working copy, so edits should go through changeLiveRack, which makes that choice and
 * redraws around the change.
 */
#include "delivery/delivery_stock.h"

#include "data/limits.h"
#include "game/mainclip.h"
#include "server/rack_save.h"
#include "warehouse/racks.h"
#include "warehouse/warehouse.h"

namespace delivery {

namespace {

std::size_t at(int n) {
  return static_cast<std::size_t>(n);
}

}  // namespace

std::string BrowserRack::storedKey() const {
  // Warehouse 2's racks are stored after warehouse 1's: clothing 9..16, accessories 5..8.
  if (sundry())
    return "warehouseSundryRackInfoArray" + std::to_string(sceneRack() + (warehouse == 2 ? 4 : 0));
  // Tab 3 of warehouse 2 is stored as clothing rack 3 + 8 = 11; its tab 10 is shelf 2, stored as 2
  // + 4 = 6.
  return "warehouseClothRackInfoArray" + std::to_string(tab + (warehouse == 2 ? 8 : 0));
}

bool dayRuns(const game::mainclip& game) {
  return game.mapStoreMenuNum >= 21 && game.mapStoreMenuNum <= 24;
}

RackLists storedLists(game::mainclip& game, BrowserRack rack) {
  server::StoredRack s = server::storedRack(game, rack.storedKey());
  return {s.codes, s.prices};
}

// The result refers to the game's own lists, so writing through it changes the stock itself.
RackLists liveLists(game::mainclip& game, BrowserRack rack) {
  if (!dayRuns(game)) return storedLists(game, rack);
  const std::size_t w = at(rack.warehouse), n = at(rack.sceneRack());
  if (rack.sundry())
    return {game.tempWarehouseSundryRackInfoArray[w][n], game.tempWarehouseSundryRackPriceArray[w][n]};
  return {game.tempWarehouseClothRackInfoArray[w][n], game.tempWarehouseClothRackPriceArray[w][n]};
}

// Racks are owned from number 1 upwards, so a count of 3 covers racks 1 to 3; warehouse 2 also
// needs the first warehouse held.
bool rackOwned(const game::mainclip& game, BrowserRack rack) {
  if (game.warehouseHoldNum == 0) return false;
  if (rack.warehouse == 1)
    return rack.sceneRack() <=
           (rack.sundry() ? game.warehouseSundryRackHoldNum : game.warehouseClothRackHoldNum);
  return game.warehouseAddHoldNum != 0 &&
         rack.sceneRack() <=
             (rack.sundry() ? game.addWarehouseSundryRackHoldNum : game.addWarehouseClothRackHoldNum);
}

int rackCapacity(const game::mainclip& game, BrowserRack rack) {
  return rack.sundry() ? data::currentSundryRackMaxNum : game.currentClothRackMaxNum;
}

void changeLiveRack(game::mainclip& game, BrowserRack rack, const std::function<void(RackLists)>& change) {
  // Warehouse 1 gives scene 23 and warehouse 2 gives 24, both inside the day's range of 21 to 24.
  warehouse::Warehouse* scene = dayRuns(game) ? warehouse::warehouseOf(game, 22 + rack.warehouse) : nullptr;
  const bool drawn = scene != nullptr && scene->isSalesWarehouseNum == 1 && rackOwned(game, rack);
  if (drawn) {
    if (rack.sundry())
      warehouse::warehouseSundryRackRemoveProc2(*scene, rack.sceneRack());
    else
      warehouse::warehouseClothRackRemoveProc2(*scene, rack.sceneRack());
  }
  // The change runs even when nothing is drawn; only the clearing and redrawing around it depend
  // on the scene.
  change(liveLists(game, rack));
  if (drawn) {
    if (rack.sundry())
      warehouse::warehouseSundryInfoSet(*scene, rack.sceneRack());
    else
      warehouse::warehouseClothInfoSet(*scene, rack.sceneRack());
  }
}

}  // namespace delivery
