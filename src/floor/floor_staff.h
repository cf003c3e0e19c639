// The floor staff at their five posts (1 entrance, 2 coordinator, 3 packing, 4 cashier, 5 manager): who
// stands where for the day, their idle motions while the clock runs and their reactions to customers.
#pragma once

namespace salesfloor {

class SalesFloor;

void storeStaffSet(SalesFloor& floor);
void storeStaffReSet(SalesFloor& floor);
void staffMoveStartProc(SalesFloor& floor);
// Kind 1 an idle motion, 2 a reaction; variant 0 at random, 1 or 2 that label.
void mcStaffActionProc(SalesFloor& floor, int post, int kind, int variant);

// Stops a staffed post's motion on its still pose; the tear-down does it for every post.
void storeStaffStill(SalesFloor& floor, int post);
void storeStaffOutSet(SalesFloor& floor);

}  // namespace salesfloor
