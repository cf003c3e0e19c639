#include "warehouse/warehouse_wire.h"

#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "warehouse/racks.h"
#include "warehouse/shell.h"
#include "warehouse/truck.h"
#include "warehouse/warehouse.h"

namespace warehouse {

using game::mainclip;

// Each subject adds its hooks and fields here, under its own comment.
void warehouseWire(mainclip& g, Warehouse& first, Warehouse& second) {
  // The shell: a warehouse bought during the day changes warehouse 1's offer of warehouse 2 (after the
  // floor's and the atelier's); a rack bought during the day shows in its warehouse at once.
  g.warehouseUnlockViewSet = [&first, earlier = g.warehouseUnlockViewSet](mainclip& game, int w) {
    if (earlier) earlier(game, w);
    if (first.isSalesWarehouseNum == 1) warehouseUnlockViewSet(first);
  };
  g.warehouseDecoSet = [&first, &second](mainclip&, int w) {
    Warehouse& room = w == 2 ? second : first;
    if (room.isSalesWarehouseNum == 1) warehouseDecoSet(room);
  };
  // ---- The delivery truck: the map sends it on its first trip, a warehouse bought during a day brings it
  // back; a warehouse 2 bought during a day shows the truck as it stands at once.
  g.warehouseDeliveryTimerStart = [](mainclip& game) { warehouseDeliveryTimerStart(game); };
  g.warehouseDeliveryTimerEnd = [](mainclip& game) { warehouseDeliveryTimerEnd(game); };
  g.warehouseUnlockViewSet = [&second, before = g.warehouseUnlockViewSet](mainclip& game, int w) {
    if (before) before(game, w);
    if (w == 2 && game.warehouseAddHoldNum > 0) deliveryTruckViewSet(second);
  };
  if (!g.fields) return;
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, deliveryTimerCountNum);
  for (Warehouse* w : {&first, &second}) {
    const std::string k = std::to_string(w->number);
    f.bind("isSalesWarehouseNum" + k, w->isSalesWarehouseNum);
    f.bind("warehouseMenuClipNum" + k, w->menuClipNum);
  }
  // ---- Racks: the working racks by name for scripts (warehouse 2's racks 1..8 as 9..16 and shelves 1..4 as
  // 5..8, like the stored ones).
  for (int w = 1; w <= 2; ++w) {
    Warehouse& room = w == 1 ? first : second;
    for (int k = 1; k <= warehouseClothRackMaxNum; ++k) {
      const std::string n = std::to_string((w - 1) * warehouseClothRackMaxNum + k);
      f.bind("tempWarehouseClothRackInfoArray" + n, room.clothCodes(k));
      f.bind("tempWarehouseClothRackPriceArray" + n, room.clothPrices(k));
    }
    for (int k = 1; k <= warehouseSundryRackMaxNum; ++k) {
      const std::string n = std::to_string((w - 1) * warehouseSundryRackMaxNum + k);
      f.bind("tempWarehouseSundryRackInfoArray" + n, room.sundryCodes(k));
      f.bind("tempWarehouseSundryRackPriceArray" + n, room.sundryPrices(k));
    }
  }
  // ---- Rack panel: each warehouse's panel fields by the scene's name, menuMC23.clothMoveModeNum.
  for (Warehouse* w : {&first, &second}) {
    const std::string s = "menuMC" + std::to_string(w->scene()) + ".";
    f.bind(s + "clothRackCategoryNum", w->clothRackCategoryNum);
    f.bind(s + "clothRackSubMenuNum", w->clothRackSubMenuNum);
    f.bind(s + "rackSelectNum", w->rackSelectNum);
    f.bind(s + "clothMoveModeNum", w->clothMoveModeNum);
    f.bind(s + "sundryMoveModeNum", w->sundryMoveModeNum);
    f.bind(s + "clothMoveSelectNum", w->clothMoveSelectNum);
    f.bind(s + "sundryMoveSelectNum", w->sundryMoveSelectNum);
    f.bind(s + "tempStoreClothRackLenthNum", w->tempStoreClothRackLenthNum);
    f.bind(s + "isClothrackMove", w->clothrack.isMove);
  }
}

}  // namespace warehouse
