#include "warehouse/warehouse_wire.h"

#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "warehouse/racks.h"
#include "warehouse/warehouse.h"

namespace warehouse {

// Each subject adds its hooks and fields here, under its own comment.
void warehouseWire(game::mainclip& g, Warehouse& first, Warehouse& second) {
  // ---- Racks: the taps that open the panel, and the working racks by name for scripts (warehouse 2's
  // racks 1..8 as 9..16 and shelves 1..4 as 5..8, like the stored ones).
  for (Warehouse* w : {&first, &second}) warehouseRackTapsArm(*w);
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
}

}  // namespace warehouse
