// Points the main object's hooks that the warehouses serve at the two scenes, and binds their fields for
// scripts.
#pragma once

namespace game {
struct mainclip;
}

namespace warehouse {

class Warehouse;

void warehouseWire(game::mainclip& game, Warehouse& first, Warehouse& second);

}  // namespace warehouse
