#include "warehouse/warehouse_wire.h"

#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "warehouse/racks.h"
#include "warehouse/warehouse.h"

namespace warehouse {

// Each subject adds its hooks and fields here, under its own comment.
void warehouseWire(game::mainclip& g, Warehouse& first, Warehouse& second) {
  // ---- Racks: the taps that open the panel; a rack bought during a day shows at once; the working racks
  // by name for scripts (warehouse 2's racks 1..8 as 9..16 and shelves 1..4 as 5..8, like the stored ones).
  for (Warehouse* w : {&first, &second}) warehouseRackTapsArm(*w);
  g.warehouseDecoSet = [&first, &second, before = g.warehouseDecoSet](game::mainclip& game, int w) {
    if (before) before(game, w);
    warehouseDecoSet(w == 1 ? first : second);
  };
  game::Fields& f = *g.fields;
  for (int w = 1; w <= 2; ++w) {
    for (int k = 1; k <= warehouseClothRackMaxNum; ++k) {
      const std::string n = std::to_string((w - 1) * warehouseClothRackMaxNum + k);
      Warehouse& room = w == 1 ? first : second;
      f.bind("tempWarehouseClothRackInfoArray" + n, room.clothCodes(k));
      f.bind("tempWarehouseClothRackPriceArray" + n, room.clothPrices(k));
    }
    for (int k = 1; k <= warehouseSundryRackMaxNum; ++k) {
      const std::string n = std::to_string((w - 1) * warehouseSundryRackMaxNum + k);
      Warehouse& room = w == 1 ? first : second;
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
