// A customer's way from the street to the exit: the street step and the door, the wish given on entering,
// the shop step with its action points, the stops and the end of the path; and the close of the day that
// the last customer out brings.
#include <string>

#include "data/walk_paths.h"
#include "day/day_clock.h"
#include "floor/customers.h"
#include "floor/customers_slots.h"
#include "floor/floor_staff.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "orders/cloth_orders.h"
#include "stage/clip.h"

namespace salesfloor {

namespace {

constexpr int actionWindow = 9;  // half the width of an action point's window on the shop path

void figuresOff(SalesFloor& floor, int n) {
  for (bool up : {true, false}) customerMove(floor, n, up).child("mc_customerload").clearChildren();
}

// Reads the kind from the slot, so it must run before isCustomerMove is set to 0; otherwise "0"
// would join the pool.
void backToPool(SalesFloor& floor, int n) {
  floor.customerDuplicateArray.push_back(std::to_string(slotOf(floor, n).isCustomerMove));
}

bool rackStocked(const std::vector<std::string>& rack) {
  return !rack.empty();
}

// Decides whether a point applies at this moment. An empty rack has nothing to stop for, and the
// third cloth rack and second sundry rack must also be visible.
bool pointHolds(SalesFloor& floor, data::PointCondition when) {
  const game::mainclip& g = floor.game;
  using enum data::PointCondition;
  switch (when) {
    case Always:
      return true;
    case ClothRack1Stocked:
      return rackStocked(g.tempStoreClothRackInfoArray[1]);
    case ClothRack2Stocked:
      return rackStocked(g.tempStoreClothRackInfoArray[2]);
    case ClothRack3ShownAndStocked:
      return floor.storeclip().child("mc_clothrack3").visible() &&
             rackStocked(g.tempStoreClothRackInfoArray[3]);
    case SundryRack1Stocked:
      return rackStocked(g.tempStoreSundryRackInfoArray[1]);
    case SundryRack2ShownAndStocked:
      return floor.storeclip().child("mc_sundryrack2").visible() &&
             rackStocked(g.tempStoreSundryRackInfoArray[2]);
    case ManagerWorks:
      return floor.storeStaffNum[5] > 0;
    case PackingStaffWorks:
      return floor.storeStaffNum[3] > 0;
  }
  return false;
}

// The reaction of the staff at a point: the entrance waves a customer in (2) and out (1), the
// coordinator and the manager greet (0).
void pointReaction(SalesFloor& floor, const data::ActionPoint& p) {
  const int post = p.reactingStaffKind;
  // A point may name no post, and the named post may be unstaffed; in both cases nobody reacts.
  if (post <= 0 || floor.storeStaffNum[static_cast<std::size_t>(post)] <= 0) return;
  int variant = 0;
  if (post == 1) variant = p.meaning == data::PointMeaning::Leaving ? 1 : 2;
  mcStaffActionProc(floor, post, 2, variant);
}

void pointAction(SalesFloor& floor, const data::ActionPoint& p, int n) {
  using enum data::PointAction;
  switch (p.action) {
    case Stop:
      customerStopMotionMode(floor, p.code, n);
      break;
    case Stance:
      customerStancChange(floor, p.code, n);
      break;
    case Layer:
      customerUpDownChange(floor, p.code, n);
      break;
    case StaffReaction:
      break;
  }
  // Runs after every kind of action, so a stop can also bring a staff reaction. StaffReaction
  // points have only this part.
  pointReaction(floor, p);
}

int stopModeOf(int code) {
  switch (code) {
    case 1:
      return 4;
    case 2:
    case 21:
      return 5;
    case 11:
      return 14;
    default:
      // Codes 3..10 become modes 6..13, so code 7 gives mode 10. Together with 4, 5 and 14 this
      // fills the range 4..14 that the slot clock treats as a stop; an unknown code gives 0.
      return code >= 3 && code <= 10 ? code + 3 : 0;
  }
}

}  // namespace

// Takes one step along the street, in the upper holder only. The count is the index of the next
// point to walk to.
void costomerMoveProc(SalesFloor& floor, int n) {
  CustomerSlot& s = slotOf(floor, n);
  const int size = floor.game.storeSizeTypNum;
  const auto street = data::customerMovePath(data::WalkPath::Street, size);
  if (s.isCustomerMoveCount < static_cast<int>(street.size())) {
    const data::PathPoint at = street[static_cast<std::size_t>(s.isCustomerMoveCount)];
    customerMove(floor, n, true).setPos(at.x, at.y);
    ++s.isCustomerMoveCount;
    // The count has already been raised and passes this value once per walk, so the door is tried
    // once. A customer who enters has the count set back to 0 and leaves this path.
    if (s.isCustomerMoveCount == data::streetEntryCheckIndex(size)) customerEntryCheck(floor, n);
    costomerHitCheckUp2(floor, n);
    return;
  }
  // The whole street walked without coming in. Once the day can be closed the walker waits there.
  if (salesEndShown(floor)) return;
  for (bool up : {true, false}) {
    stage::Clip& move = customerMove(floor, n, up);
    for (const char* mark : {"mc_shoppingbag", "mc_mannequinpack1", "mc_mannequinpack2"})
      move.child(mark).gotoAndStop(1);
  }
  figuresOff(floor, n);
  backToPool(floor, n);
  s.isCustomerMove = s.isCustomerMoveMode = s.isCustomerMovePrevMode = s.isCustomerMoveCount = 0;
  // Someone who only walked by can also be the last one awaited: with the shop empty and
  // isSalesStoreNum at 0, the day's end is shown from here.
  if (floor.currentCustomerEntryNum <= 0 && floor.game.isSalesStoreNum == 0) salesEndDisplay(floor);
}

void customerEntryCheck(SalesFloor& floor, int n) {
  const int roll = customerDraw(floor)(100) + 1;
  // A refused customer stays in mode 1 and walks the rest of the street.
  if (!customerEnters(slotOf(floor, n).isCustomerMove, roll, floor.storeStaffNum[1] > 0,
                      floor.storeStaffNum[5] > 0))
    return;
  slotOf(floor, n).isCustomerMoveMode = 2;
  customerEntryStart(floor, n);
}

void customerEntryStart(SalesFloor& floor, int n) {
  ++floor.currentCustomerEntryNum;
  // From here the count indexes the shop path instead of the street, so it has to start again from
  // 0.
  slotOf(floor, n).isCustomerMoveCount = 0;
  customerInterval(floor, n).gotoAndPlay("move");
  customerSound(floor, 19);
  CustomOrderClothProc(floor, n);
}

// Draws a type, then a number among the candidates of that type, and hands the wish to the orders.
// The candidate lists belong to the floor and are rebuilt for each customer who enters.
void CustomOrderClothProc(SalesFloor& floor, int n) {
  game::mainclip& g = floor.game;
  // Indexed by type. Type 5 has no holdings here, so it gets no candidates and its count stays 0.
  const std::array<const std::vector<int>*, 8> holdings{
      nullptr, &g.clothHoldInfoArray1, &g.clothHoldInfoArray2, &g.clothHoldInfoArray3, &g.clothHoldInfoArray4,
      nullptr, &g.clothHoldInfoArray6, &g.clothHoldInfoArray7};
  std::array<int, 8> counts{};
  for (int t = 1; t <= 7; ++t) {
    auto& candidates = floor.customOrderClothArray[static_cast<std::size_t>(t)];
    candidates.clear();
    const std::vector<int>* held = holdings[static_cast<std::size_t>(t)];
    if (!held) continue;
    // Numbers are the indices plus 1: holdings {0, 3, 1} of type 2 give the candidates "2" and
    // "3". Type 1 lists every entry, held or not.
    for (std::size_t k = 0; k < held->size(); ++k)
      if (t == 1 || (*held)[k] > 0) candidates.push_back(std::to_string(k + 1));
    counts[static_cast<std::size_t>(t)] = static_cast<int>(candidates.size());
  }
  const Draw draw = customerDraw(floor);
  const std::vector<int> types = wishTypeList(counts);
  // The type list starts with type 1 and so cannot be empty, which keeps the argument of this draw
  // above 0.
  int type = types[static_cast<std::size_t>(draw(static_cast<int>(types.size())))];
  // Kind 6 wishes for type 7 whenever one is held, whatever type was drawn.
  if (slotOf(floor, n).isCustomerMove == 6 && counts[7] > 0) type = 7;
  const auto& candidates = floor.customOrderClothArray[static_cast<std::size_t>(type)];
  if (candidates.empty()) return;  // a record without its type-1 list: no wish today
  const int number = static_cast<int>(
      priceNumber(candidates[static_cast<std::size_t>(draw(static_cast<int>(candidates.size())))]));
  CustomerSlot& s = slotOf(floor, n);
  s.customerOrderClothTyp = type;
  s.customerOrderClothNo = number;
  orders::orderClothSetProc(g, n, type, number);
}

// Places the customer at the current point of the shop path, moves the count on and then looks for
// an action point near the new count.
void costomerStoreMoveProc(SalesFloor& floor, int n) {
  CustomerSlot& s = slotOf(floor, n);
  const int size = floor.game.storeSizeTypNum;
  const auto path = data::customerMovePath(data::WalkPath::Store, size);
  if (s.isCustomerMoveCount >= static_cast<int>(path.size())) {
    // Normally the end of the path frees the slot. When the day can already be closed, the
    // customer is only parked and the slot stays taken.
    if (!salesEndShown(floor)) return customerEndProc(floor, n);
    customerPark(customerMove(floor, n, true));
    customerPark(customerMove(floor, n, false));
    return;
  }
  const data::PathPoint at = path[static_cast<std::size_t>(s.isCustomerMoveCount)];
  // In mode 3 the customer walks in the lower holder, in any other mode in the upper one. The rack
  // depth is therefore worked out for mode 3 only.
  customerMove(floor, n, s.isCustomerMoveMode != 3).setPos(at.x, at.y);
  costomerHitCheckUp(floor, n);
  costomerHitCheckDown(floor, n);
  if (s.isCustomerMoveMode == 3) customerRackDepth(floor, n);
  const bool fast = s.customerOrderClothTyp == 99 || s.isCustomerMoveCount > data::storeFastStepFromIndex;
  s.isCustomerMoveCount += fast ? data::storeFastStep : 1;
  for (const data::ActionPoint& p : data::actionPoints(size)) {
    // The window spans 19 counts, so a fast step that passes over the index itself can still land
    // in it. For index 40 it runs from 31 to 49.
    if (s.isCustomerMoveCount < p.index - actionWindow || s.isCustomerMoveCount > p.index + actionWindow)
      continue;
    // A failed condition leaves the count alone, so the point is tested again at the next step
    // inside the window; a rack filled meanwhile can still stop the customer.
    if (!pointHolds(floor, p.when)) continue;
    // Jumping to the window's last count keeps the point from acting twice: for index 40 the count
    // becomes 49, and the next step carries it past the window.
    s.isCustomerMoveCount = p.index + actionWindow;
    pointAction(floor, p, n);
    // An action that frees the slot ends the search, since the remaining points would act on a
    // customer who is gone.
    if (s.isCustomerMove == 0) return;
  }
}

void customerStopMotionMode(SalesFloor& floor, int code, int n) {
  CustomerSlot& s = slotOf(floor, n);
  // Must come before the next line, which overwrites the mode the customer was in.
  s.isCustomerMovePrevMode = s.isCustomerMoveMode;
  s.isCustomerMoveMode = stopModeOf(code);
  // Gets the code rather than the mode, because codes 2 and 21 share mode 5 but look at different
  // mannequins.
  customerStopMotionProc(floor, code, n);
  costomerHitCheckUp(floor, n);
  costomerHitCheckDown(floor, n);
}

void customerStopMotionProc(SalesFloor& floor, int code, int n) {
  switch (code) {
    case 1:
      customerBubbles(floor, n, true).child("mc_customereffect").gotoAndPlay("effect1");
      break;
    case 2:
      customerMannequinBuyCheck(floor, 4, n);
      break;
    case 21:
      customerMannequinBuyCheck(floor, 3, n);
      break;
    case 3:
    case 4:
      // Codes 3 and 4 stand for cloth racks 1 and 2; rack 3 has its own case because it may be
      // hidden.
      customerClothBuyCheck(floor, code - 2, n);
      break;
    case 5:
      if (floor.storeclip().child("mc_clothrack3").visible()) customerClothBuyCheck(floor, 3, n);
      break;
    case 6:
      customerSundryBuyCheck(floor, 1, n);
      break;
    case 11:
      customerSundryBuyCheck(floor, 2, n);
      break;
    case 7:
      dressRoomUseProc(floor, n);
      break;
    case 8:
      addPackingProc(floor, n);
      break;
    case 9:
      clothCalProc(floor, n);
      break;
    case 10: {
      // Lowered before the test, so that the last customer leaving already finds 0 there and
      // brings the day's end.
      --floor.currentCustomerEntryNum;
      stage::Clip& effect = customerBubbles(floor, n, true).child("mc_customereffect");
      if (floor.currentCustomerEntryNum <= 0 && floor.game.isSalesStoreNum == 0) {
        effect.gotoAndPlay("effect4");
        salesEndDisplay(floor);
      } else {
        effect.gotoAndPlay("effect3");
      }
      break;
    }
    default:
      break;
  }
}

void customerStopMode(SalesFloor& floor, int n) {
  // The up figure's frame speaks for both, as customerFiguresTo sends the two to the same label.
  const int frame = customerUpFigureFrame(floor, n);
  customerFiguresTo(floor, n, frame == 1 || frame == 5 ? "front_stop" : "back_stop");
}

void customerStartMode(SalesFloor& floor, int n) {
  const int frame = customerUpFigureFrame(floor, n);
  if (frame != 3 && frame != 5) return customerFiguresTo(floor, n, "back");
  // Goods from racks or a shopping bag past frame 1 give the "buy" look. This matters only for
  // frames 3 and 5; from any other frame the customer goes on with "back".
  const bool carries =
      carriesRackGoods(floor, n) || customerMove(floor, n, false).child("mc_shoppingbag").currentFrame() > 1;
  customerFiguresTo(floor, n, carries ? "buy" : "front");
}

// Clears what the customer carried and frees the slot. The number of customers inside is not
// touched here, because stop code 10 has already lowered it.
void customerEndProc(SalesFloor& floor, int n) {
  customerPark(customerMove(floor, n, true));
  customerPark(customerMove(floor, n, false));
  customerMarksClear(floor, n);
  carriedRestLayout(floor, n);
  figuresOff(floor, n);
  // The kind has to go back before the slot is zeroed below.
  backToPool(floor, n);
  CustomerSlot& s = slotOf(floor, n);
  s.isCustomerMove = s.isCustomerMoveMode = s.isCustomerMovePrevMode = s.isCustomerMoveCount = 0;
  s.customerOrderClothTyp = s.customerOrderClothNo = 0;
}

void salesEndDisplay(SalesFloor& floor) {
  day::salesCloseButtonsOn(floor.game);
  // Closes the open message only if it is the "salesend" one, so any other message stays up.
  if (floor.game.isMessageNum == 1 && game::messageMCShows(floor.game, "salesend"))
    game::messageMCClose(floor.game);
}

}  // namespace salesfloor
