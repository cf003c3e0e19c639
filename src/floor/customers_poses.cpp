// How a customer looks while walking: which holder draws it, its pose and facing, where its goods hang
// beside the figure, and the end of a stop (out of the fitting room, back to walking).
#include "data/walk_paths.h"
#include "floor/customers.h"
#include "floor/customers_slots.h"
#include "floor/sales_floor.h"
#include "stage/clip.h"
#include "widgets/carried_goods.h"

namespace salesfloor {

namespace {

// The carried goods beside a plain (1) or mirrored (-1) figure; the up holder's bag follows too.
void goodsLayout(SalesFloor& floor, int n, int facing) {
  // The bag's offset flips with the facing: x is -15 for a plain figure and 15 for a mirrored one.
  for (bool up : {true, false}) widgets::layCarryHolders(customerMove(floor, n, up), facing < 0);
  customerMove(floor, n, true).child("mc_shoppingbag").setPos(-15.0 * facing, -100);
}

void mannequinMarks(stage::Clip& move, double x1, double x2) {
  move.child("mc_mannequinpack1").setX(x1);
  move.child("mc_mannequinpack2").setX(x2);
}

// Rack goods are looked for first, then the bag and mannequin marks of the down holder, where
// frame 1 means nothing is shown.
bool carriesAnything(SalesFloor& floor, int n) {
  if (carriesRackGoods(floor, n)) return true;
  stage::Clip& down = customerMove(floor, n, false);
  for (const char* mark : {"mc_shoppingbag", "mc_mannequinpack1", "mc_mannequinpack2"})
    if (down.child(mark).currentFrame() > 1) return true;
  return false;
}

// Both holders turn together, so a change of holder keeps the direction. Only the figure's load
// clip is scaled; goods beside it have to be laid out separately.
void facingSet(SalesFloor& floor, int n, double scale) {
  for (bool up : {true, false}) customerMove(floor, n, up).child("mc_customerload").setScaleX(scale);
}

}  // namespace

// With 1 the up holder is left for the down one and the mode becomes 3; with 2 it goes the other
// way and the mode becomes 2. Other values do nothing.
void customerUpDownChange(SalesFloor& floor, int d, int n) {
  if (d != 1 && d != 2) return;
  const bool toDown = d == 1;
  stage::Clip& from = customerMove(floor, n, toDown);
  stage::Clip& to = customerMove(floor, n, !toDown);
  slotOf(floor, n).isCustomerMoveMode = toDown ? 3 : 2;
  // The position is copied before the old holder is parked, so the figure carries on from the same
  // spot.
  to.setPos(from.x(), from.y());
  customerPark(from);
}

void customerStancChange(SalesFloor& floor, int k, int n) {
  stage::Clip& up = customerMove(floor, n, true);
  stage::Clip& down = customerMove(floor, n, false);
  // Frame 5 is taken as the buy pose, in which goods are laid out again when the figure turns.
  const bool buyPose = customerUpFigureFrame(floor, n) == 5;
  switch (k) {
    case 1:
      if (!carriesAnything(floor, n)) return customerFiguresTo(floor, n, "front");
      customerFiguresTo(floor, n, "buy");
      // The current facing is read back from the figure's scale, which facingSet leaves at 1 or
      // -1.
      if (down.child("mc_customerload").scaleX() == 1) {
        goodsLayout(floor, n, 1);
        mannequinMarks(down, -11, -8);
      } else {
        goodsLayout(floor, n, -1);
        mannequinMarks(down, 11, 8);
      }
      mannequinMarks(up, -11, -8);
      return;
    case 2:
      return customerFiguresTo(floor, n, "back");
    case 3:
      facingSet(floor, n, 1);
      if (buyPose) {
        goodsLayout(floor, n, 1);
        mannequinMarks(down, -11, -8);
        mannequinMarks(up, -11, -8);
      }
      return;
    case 4:
      facingSet(floor, n, -1);
      if (buyPose) goodsLayout(floor, n, -1);
      mannequinMarks(down, -11, -8);
      return;
    default:
      return;
  }
}

// Ends a stop by restoring the mode saved in isCustomerMovePrevMode, so that field must hold the
// walking mode before this runs.
void customerStartMotionProc(SalesFloor& floor, int n) {
  CustomerSlot& s = slotOf(floor, n);
  stage::Clip& down = customerMove(floor, n, false);
  // Mode 10 with a hidden down holder means the customer is in the fitting room. The test must
  // come before the mode is overwritten below.
  if (s.isCustomerMoveMode == 10 && !down.visible()) {
    stage::Clip& room = floor.storeclip().child("mc_dressroom1");
    // The room's inner clip plays and the figure reappears only if the room has left frame 1.
    if (room.currentFrame() > 1) {
      room.child("mc_dressroom").gotoAndPlay(2);
      down.setVisible(true);
    }
  }
  s.isCustomerMoveMode = s.isCustomerMovePrevMode;
  customerInterval(floor, n).gotoAndPlay("move");
}

}  // namespace salesfloor
