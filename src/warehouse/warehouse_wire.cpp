#include "warehouse/warehouse_wire.h"

#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "warehouse/racks.h"
#include "warehouse/shell.h"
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
  if (g.fields) {
    for (Warehouse* w : {&first, &second}) {
      const std::string k = std::to_string(w->number);
      g.fields->bind("isSalesWarehouseNum" + k, w->isSalesWarehouseNum);
      g.fields->bind("warehouseMenuClipNum" + k, w->menuClipNum);
      // The day's working racks, as tempWarehouseClothRackInfoArray<warehouse>_<rack>.
      for (int r = 1; r <= warehouseClothRackMaxNum; ++r) {
        const std::string kr = k + "_" + std::to_string(r);
        g.fields->bind("tempWarehouseClothRackInfoArray" + kr, w->clothCodes(r));
        g.fields->bind("tempWarehouseClothRackPriceArray" + kr, w->clothPrices(r));
      }
      for (int r = 1; r <= warehouseSundryRackMaxNum; ++r) {
        const std::string kr = k + "_" + std::to_string(r);
        g.fields->bind("tempWarehouseSundryRackInfoArray" + kr, w->sundryCodes(r));
        g.fields->bind("tempWarehouseSundryRackPriceArray" + kr, w->sundryPrices(r));
      }
    }
  }
}

}  // namespace warehouse
