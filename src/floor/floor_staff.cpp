// Placeholder: filled in by this feature's own work.
#include "floor/floor_staff.h"

#include "floor/sales_floor.h"

namespace salesfloor {

void storeStaffSet(SalesFloor& floor) {}
void storeStaffReSet(SalesFloor& floor) {}
void staffMoveStartProc(SalesFloor& floor) {}
void mcStaffActionProc(SalesFloor& floor, int post, int kind, int variant) {}

}  // namespace salesfloor
