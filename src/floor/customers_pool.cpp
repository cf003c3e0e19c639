// The day's customers: the pool of kinds, one arrival into the first free slot, and the depth order of
// the holders while customers walk past one another.
#include <cmath>
#include <string>

#include "floor/customers.h"
#include "floor/customers_slots.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "stage/clip.h"

namespace salesfloor {

void customerArrayInitSet(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  const bool finest = (g.clothHoldInfoArray7.size() > 0 && g.clothHoldInfoArray7[0] > 0) ||
                      (g.clothHoldInfoArray7.size() > 1 && g.clothHoldInfoArray7[1] != 0);
  floor.customerArray.clear();
  for (int kind : dayCustomerKinds(g.mapAreaNum, g.isSalesPromotionNum, finest))
    floor.customerArray.push_back(std::to_string(kind));
  floor.customerDuplicateArray = floor.customerArray;
  g.customerIntervalNum = customerIntervalFor(g.mapAreaNum);
  customerIntervalBind(floor);
}

void costomerAppearSet(SalesFloor& floor) {
  auto& pool = floor.customerDuplicateArray;
  if (pool.empty()) return;
  const auto i = static_cast<std::size_t>(customerDraw(floor)(static_cast<int>(pool.size())));
  for (int n = 1; n <= customerSlotMaxNum; ++n) {
    CustomerSlot& s = slotOf(floor, n);
    if (s.isCustomerMove != 0) continue;
    s.isCustomerMove = static_cast<int>(priceNumber(pool[i]));
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    s.isCustomerMoveMode = 1;
    costomerMoveStart(floor, n);
    return;
  }
  // Every slot is busy: the kind drawn stays in the pool for a later call.
}

void costomerMoveStart(SalesFloor& floor, int n) {
  const int kind = slotOf(floor, n).isCustomerMove;
  customerIntervalBind(floor);
  for (bool up : {true, false}) {
    stage::Clip& move = customerMove(floor, n, up);
    move.setVisible(true);
    stage::Clip& load = move.child("mc_customerload");
    load.setScaleX(1);
    load.addChild(customerFigure(floor.game, kind, up).ptr());
  }
  customerFiguresTo(floor, n, "front");
  customerInterval(floor, n).gotoAndPlay("move");
}

namespace {

bool inFront(stage::Clip& a, stage::Clip& b) {
  const stage::Clip* parent = a.parent();
  return parent && parent == b.parent() && parent->childIndex(a) > parent->childIndex(b);
}

void swapHolders(SalesFloor& floor, stage::Clip& a, stage::Clip& b) {
  floor.storeclip().swapChildren(a, b);
}

// Goes through the other slots' holders of the same depth whose moving part overlaps slot n's, until
// `fn(holder, move, other, otherMove)` says it is done.
template <typename Fn>
void overlapping(SalesFloor& floor, int n, bool up, Fn fn) {
  stage::Clip& holder = customerHolder(floor, n, up);
  stage::Clip& move = holder.child("mc_costomermove");
  const stage::Rect bounds = move.stageBounds();
  for (int k = 1; k <= customerSlotMaxNum; ++k) {
    // A free slot's figure is parked off the floor, where no walker stands.
    if (k == n || floor.slot[static_cast<std::size_t>(k)].isCustomerMove == 0) continue;
    stage::Clip& other = customerHolder(floor, k, up);
    stage::Clip& otherMove = other.child("mc_costomermove");
    if (bounds.overlaps(otherMove.stageBounds()) && fn(holder, move, other, otherMove)) return;
  }
}

// After a shop step or a stop's start: the first overlapping customer standing further up the floor than
// this one, yet drawn over it, changes places with it.
void hitCheckInside(SalesFloor& floor, int n, bool up) {
  overlapping(floor, n, up,
              [&floor](stage::Clip& holder, stage::Clip& move, stage::Clip& other, stage::Clip& otherMove) {
                if (move.y() <= otherMove.y() || inFront(holder, other)) return false;
                swapHolders(floor, holder, other);
                return true;
              });
}

}  // namespace

// After a street step: only the first overlapping walker is looked at.
void costomerHitCheckUp2(SalesFloor& floor, int n) {
  overlapping(floor, n, true,
              [&floor](stage::Clip& holder, stage::Clip& move, stage::Clip& other, stage::Clip& otherMove) {
                if (move.y() < otherMove.y() && inFront(holder, other))
                  swapHolders(floor, holder, other);
                else if (move.x() > otherMove.x() && !inFront(holder, other))
                  swapHolders(floor, holder, other);
                return true;
              });
}

void costomerHitCheckUp(SalesFloor& floor, int n) {
  hitCheckInside(floor, n, true);
}

void costomerHitCheckDown(SalesFloor& floor, int n) {
  hitCheckInside(floor, n, false);
}

void customerRackDepth(SalesFloor& floor, int n) {
  stage::Clip& view = floor.storeclip();
  stage::Clip& holder = customerHolder(floor, n, false);
  const stage::Clip& move = holder.child("mc_costomermove");
  const double x = holder.x() + move.x(), y = holder.y() + move.y();
  // How far a point lies along the right wall (towards the viewer) and along a rack.
  const auto along = [](double px, double py) { return py + px / 2; };
  const auto across = [](double px, double py) { return py - px / 2; };
  constexpr double rackReach = 80;  // half a rack's length and half a figure's width
  static const char* const racks[] = {"mc_sundryrack1", "mc_clothrack1", "mc_clothrack2", "mc_clothrack3"};
  // The rearmost rack standing before the customer, and the fixture just behind that rack.
  int before = 0;
  for (int r = 3; r >= 1 && before == 0; --r) {
    const stage::Clip& rack = view.child(racks[r]);
    if (along(x, y) < along(rack.x(), rack.y()) &&
        std::abs(across(x, y) - across(rack.x(), rack.y())) < rackReach)
      before = r;
  }
  const int now = view.childIndex(holder);
  if (before == 0) {
    // Before every rack: over the back row, in the lower holders' own place.
    const int home = view.childIndex(view.child("mc_staff2"));
    if (now < home) view.setChildIndex(holder, static_cast<std::size_t>(home));
    return;
  }
  const int top = view.childIndex(view.child(racks[before]));
  const int bottom = view.childIndex(view.child(racks[before + 1 <= 3 ? before + 1 : 0]));
  if (now > top)
    view.setChildIndex(holder, static_cast<std::size_t>(top));
  else if (now < bottom)
    view.setChildIndex(holder, static_cast<std::size_t>(top - 1));
}

}  // namespace salesfloor
