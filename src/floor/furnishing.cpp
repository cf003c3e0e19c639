// Placeholder: filled in by this feature's own work.
#include "floor/furnishing.h"

#include "floor/sales_floor.h"

namespace salesfloor {

void storeDecoSet(SalesFloor& floor) {}
void storeDecoReSet(SalesFloor& floor) {}
void salesDressRoomClipMoveProc(SalesFloor& floor, int theme) {}

}  // namespace salesfloor
