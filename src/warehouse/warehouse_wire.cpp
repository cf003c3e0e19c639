#include "warehouse/warehouse_wire.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "warehouse/truck.h"
#include "warehouse/warehouse.h"

namespace warehouse {

// Each subject adds its hooks and fields here, under its own comment.
void warehouseWire(game::mainclip& g, Warehouse&, Warehouse& second) {
  // ---- The delivery truck: the map sends it on its first trip, a warehouse bought during a day brings it
  // back; a warehouse 2 bought during a day shows the truck as it stands at once.
  g.warehouseDeliveryTimerStart = [](game::mainclip& game) { warehouseDeliveryTimerStart(game); };
  g.warehouseDeliveryTimerEnd = [](game::mainclip& game) { warehouseDeliveryTimerEnd(game); };
  g.warehouseUnlockViewSet = [&second, before = g.warehouseUnlockViewSet](game::mainclip& game, int w) {
    if (before) before(game, w);
    if (w == 2 && game.warehouseAddHoldNum > 0) deliveryTruckViewSet(second);
  };
  if (g.fields) BOUTIQUE_BIND_FIELDS(*g.fields, g, deliveryTimerCountNum);
}

}  // namespace warehouse
