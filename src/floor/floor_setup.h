// The floor's set-up for a business day: every per-day value back to its start, the shop laid out for
// the store's size, the offers, boosts, furnishing, staff, racks, customers' pool and the day's mission.
#pragma once

namespace salesfloor {

class SalesFloor;

// The whole set-up (salesStoreInitSet); it does nothing while the day's clock runs.
void varInit(SalesFloor& floor);
// Shows and places the shop's pieces for store size 1..3; another size changes nothing.
void storeLayoutSet(SalesFloor& floor, int storeSize);
// The warehouse offers on the bar, as the player's level and warehouses allow.
void warehouseUnlockSet(SalesFloor& floor);

}  // namespace salesfloor
