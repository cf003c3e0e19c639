// The floor staff at their five posts (1 entrance, 2 coordinator, 3 packing, 4 cashier, 5 manager).
#pragma once

namespace salesfloor {

class SalesFloor;

void storeStaffSet(SalesFloor& floor);
void storeStaffReSet(SalesFloor& floor);
void staffMoveStartProc(SalesFloor& floor);
// Kind 1 an idle motion, 2 a reaction; variant 0 at random, 1 or 2 that label.
void mcStaffActionProc(SalesFloor& floor, int post, int kind, int variant);

}  // namespace salesfloor
