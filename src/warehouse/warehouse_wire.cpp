#include "warehouse/warehouse_wire.h"

#include "game/mainclip.h"
#include "warehouse/warehouse.h"

namespace warehouse {

// Each subject adds its hooks and fields here, under its own comment.
void warehouseWire(game::mainclip&, Warehouse&, Warehouse&) {}

}  // namespace warehouse
