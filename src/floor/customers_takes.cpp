// Taking goods: an entry leaves a floor rack for a customer's hands (at its rack price, or at the
// made-to-order premium, which serves the wish), a mannequin sells its look without giving it up, and what
// a customer carries is drawn in both of its holders.
#include <string>

#include "data/limits.h"
#include "floor/customers.h"
#include "floor/customers_slots.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "orders/cloth_orders.h"
#include "stage/clip.h"
#include "widgets/carried_goods.h"

namespace salesfloor {

namespace {

// Holds the floor's move lock for the length of a take, on every path.
class MoveLock {
 public:
  // 0 means a take is under way, 1 that goods may move again.
  explicit MoveLock(SalesFloor& floor) : floor_(floor) { floor_.isClothMovingNum = 0; }
  // Sets 1 whatever the value was before, so takes must not be nested: an inner lock would release
  // the outer one on its way out.
  ~MoveLock() { floor_.isClothMovingNum = 1; }
  // A copy would release the lock when it is destroyed, while the take is still running.
  MoveLock(const MoveLock&) = delete;
  MoveLock& operator=(const MoveLock&) = delete;

 private:
  SalesFloor& floor_;
};

// The two lists run in parallel, the price of codes[i] being prices[i]. They are references to the
// game's own arrays, so an erase through them changes the rack itself.
struct RackLists {
  std::vector<std::string>& codes;
  std::vector<std::string>& prices;
};

RackLists rackLists(SalesFloor& floor, bool sundry, int rack) {
  game::mainclip& g = floor.game;
  const auto r = static_cast<std::size_t>(rack);
  if (sundry) return {g.tempStoreSundryRackInfoArray.at(r), g.tempStoreSundryRackPriceArray.at(r)};
  return {g.tempStoreClothRackInfoArray.at(r), g.tempStoreClothRackPriceArray.at(r)};
}

bool rackExists(bool sundry, int rack) {
  // Three cloth racks and two sundry racks, numbered from 1. Both kinds of take test this before
  // rackLists uses the number as an index.
  return rack >= 1 && rack <= (sundry ? 2 : 3);
}

// Takes entry `position` off the rack, redraws the rack and gives the item to the customer at
// `priceOf(type, rackPrice)`.
template <typename PriceOf>
void takeEntry(SalesFloor& floor, bool sundry, int rack, int n, int position, PriceOf priceOf) {
  RackLists lists = rackLists(floor, sundry, rack);
  // Must come before position - 1 is turned into an unsigned index, where position 0 would wrap to
  // a huge value.
  if (position < 1 || position > static_cast<int>(lists.codes.size())) return;
  // The remove call runs while the lists still hold the entry; the info call further down runs
  // once the entry is gone.
  if (sundry)
    storeSundryRackRemoveProc2(floor, rack, position);
  else
    storeClothRackRemoveProc2(floor, rack, position);
  const auto at = static_cast<std::size_t>(position - 1);
  // A copy, since the erase on the next line destroys the string in the list.
  const std::string code = lists.codes[at];
  lists.codes.erase(lists.codes.begin() + static_cast<std::ptrdiff_t>(at));
  std::int64_t price = 0;
  // The price list may be shorter than the code list. A piece without a price goes to the customer
  // at 0, and the premium on 0 is 0 as well.
  if (at < lists.prices.size()) {
    price = priceNumber(lists.prices[at]);
    lists.prices.erase(lists.prices.begin() + static_cast<std::ptrdiff_t>(at));
  }
  if (sundry)
    storeSundryInfoSet(floor, rack);
  else
    storeClothInfoSet(floor, rack);
  const int type = codeType(code), number = codeNumber(code);
  if (sundry)
    customerSundryAddViewProc(floor, n, type, number, priceOf(type, price));
  else
    customerClothAddViewProc(floor, n, type, number, priceOf(type, price));
}

// Ignores the type, but has the same shape as orderPrice so that takeEntry can be given either.
std::int64_t rackPrice(int, std::int64_t price) {
  return price;
}

void ordinaryTake(SalesFloor& floor, bool sundry, int rack, int n, int position) {
  if (!rackExists(sundry, rack)) return;
  MoveLock lock(floor);
  const CustomerSlot& s = slotOf(floor, n);
  TakeAsk ask;
  // Only pieces of the same kind count: carried sundries do not use up room for cloth, nor the
  // other way round.
  ask.carried = static_cast<int>(sundry ? s.customerSundryHoldArray.size() : s.customerClothHoldArray.size());
  ask.limit = sundry ? data::currentSundryBuyMaxNum : data::currentClothBuyMaxNum;
  ask.rackSize = static_cast<int>(rackLists(floor, sundry, rack).codes.size());
  ask.position = position;
  ask.coordinator = floor.storeStaffNum[2];
  ask.manager = floor.storeStaffNum[5] > 0;
  ask.area = floor.game.mapAreaNum;
  ask.areaRule = !sundry;
  // The position taken can differ from the one asked for: the coordinator's second piece is entry
  // 1 whatever the customer picked.
  const int taken = ordinaryTakePosition(ask, customerDraw(floor));
  if (taken > 0) takeEntry(floor, sundry, rack, n, taken, rackPrice);
}

void orderTake(SalesFloor& floor, bool sundry, int rack, int n, int position) {
  if (!rackExists(sundry, rack)) return;
  MoveLock lock(floor);
  CustomerSlot& s = slotOf(floor, n);
  const int carried =
      static_cast<int>(sundry ? s.customerSundryHoldArray.size() : s.customerClothHoldArray.size());
  const int limit = sundry ? data::currentSundryBuyMaxNum : data::currentClothBuyMaxNum;
  if (!orderTakeAllowed(sundry, carried, limit,
                        static_cast<int>(rackLists(floor, sundry, rack).codes.size())))
    return;
  takeEntry(floor, sundry, rack, n, position, orderPrice);
  // The wish is taken down by its type and number, so this must run before both are overwritten
  // with 99.
  orders::orderClothInfoRemoveProc(floor.game, s.customerOrderClothTyp, s.customerOrderClothNo, n,
                                   orders::OrderEnd::Served);
  // 99 marks the wish as served. From then on costomerStoreMoveProc moves this customer in fast
  // steps.
  s.customerOrderClothTyp = s.customerOrderClothNo = 99;
  customerSound(floor, 191);
}

// Records a carried piece and draws it on both figures; the spree effect plays for every piece.
template <typename Placer>
void carriedAdd(SalesFloor& floor, std::vector<std::string>& codes, std::vector<std::string>& prices,
                int type, int number, long long price, Placer place) {
  // Type 4 and number 12 become "412", the form codeType and codeNumber read back. That holds for
  // a type of one digit and a number of up to four.
  codes.push_back(std::to_string(type) + std::to_string(number));
  prices.push_back(std::to_string(price));
  // The size after the push is the new piece's place, so the first piece carried gets place 1.
  place(static_cast<int>(codes.size()));
  if (floor.game.salesShopItemUsed[6] == 1) floor.clip().child("mc_item6effectclip").gotoAndPlay(2);
}

}  // namespace

void customerClothBuyProc(SalesFloor& floor, int rack, int n, int position) {
  ordinaryTake(floor, false, rack, n, position);
}

void customerSundryBuyProc(SalesFloor& floor, int rack, int n, int position) {
  ordinaryTake(floor, true, rack, n, position);
}

void customerOrderClothBuyProc(SalesFloor& floor, int rack, int n, int position) {
  orderTake(floor, false, rack, n, position);
}

void customerOrderSundryBuyProc(SalesFloor& floor, int rack, int n, int position) {
  orderTake(floor, true, rack, n, position);
}

// The rack number is not used, and the mannequin's own lists stay as they are, so the same look
// can be sold again.
void customerMannequinClothBuyProc(SalesFloor& floor, int, int n) {
  game::mainclip& g = floor.game;
  const auto& prices = g.tempStoreMannequinRackPriceArray;
  // A missing price is recorded as "0", so the purchase still leaves an entry in the list.
  slotOf(floor, n).customerMannequinClothHoldPriceArray.push_back(prices.empty() ? "0" : prices[0]);
  for (bool up : {true, false}) customerMove(floor, n, up).child("mc_mannequinpack1").gotoAndStop(2);
  if (g.questTypNum == 18) ++g.questMannequinClothSalesNum;
}

void customerMannequinSundryBuyProc(SalesFloor& floor, int, int n) {
  game::mainclip& g = floor.game;
  const auto& prices = g.tempStoreMannequinRackPriceArray;
  // The mannequin's price list holds the cloth price first and the sundry price second, hence the
  // test for two entries.
  slotOf(floor, n).customerMannequinSundryHoldPriceArray.push_back(prices.size() < 2 ? "0" : prices[1]);
  for (bool up : {true, false}) customerMove(floor, n, up).child("mc_mannequinpack2").gotoAndStop(2);
  if (g.questTypNum == 19) ++g.questMannequinSundrySalesNum;
}

// Records the piece through carriedAdd and passes it the drawing step. The drawing step captures
// by reference, which is fine because carriedAdd calls it before returning.
void customerClothAddViewProc(SalesFloor& floor, int n, int type, int number, long long price) {
  CustomerSlot& s = slotOf(floor, n);
  carriedAdd(floor, s.customerClothHoldArray, s.customerClothHoldPriceArray, type, number, price, [&](int k) {
    widgets::salesRackClothCustomerAddClip(floor.game.art, floor.storeclip(), n, type, k, number);
  });
}

void customerSundryAddViewProc(SalesFloor& floor, int n, int type, int number, long long price) {
  CustomerSlot& s = slotOf(floor, n);
  carriedAdd(floor, s.customerSundryHoldArray, s.customerSundryHoldPriceArray, type, number, price,
             [&](int k) {
               widgets::salesRackSundryCustomerAddClip(floor.game.art, floor.storeclip(), n, type, k, number);
             });
}

}  // namespace salesfloor
