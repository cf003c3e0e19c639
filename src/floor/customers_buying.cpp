// What a customer takes where it stops: the mannequins sell by their level, the racks by the customer's
// wish, taste and the day's chance, helped by the entrance person and the manager.
#include <string>

#include "floor/customers.h"
#include "floor/customers_slots.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"

namespace salesfloor {

namespace {

RackBuyer buyerOf(SalesFloor& floor, int n) {
  const CustomerSlot& s = slotOf(floor, n);
  RackBuyer b;
  b.kind = s.isCustomerMove;
  // A customer without a wish (0) or with a served one (99) never matches an entry.
  if (s.customerOrderClothTyp > 0 && s.customerOrderClothTyp != 99)
    b.wish = std::to_string(s.customerOrderClothTyp) + std::to_string(s.customerOrderClothNo);
  b.buyPer = floor.customerClothBuyPer;
  b.entrance = floor.storeStaffNum[1];
  b.manager = floor.storeStaffNum[5] > 0;
  return b;
}

// A take runs only while no other move of goods holds the floor's lock.
template <typename Take>
std::function<void(int)> whenFree(SalesFloor& floor, Take take) {
  return [&floor, take](int position) {
    if (floor.isClothMovingNum == 1) take(position);
  };
}

}  // namespace

void customerMannequinBuyCheck(SalesFloor& floor, int mannequin, int n) {
  const game::mainclip& g = floor.game;
  const bool cloth = mannequin == 4;
  const std::size_t entry = cloth ? 0 : 1;
  const auto& shown = g.tempStoreMannequinRackInfoArray;
  if (shown.size() <= entry || shown[entry] == "0" || shown[entry].empty()) return;
  if (!mannequinBuys(cloth ? g.storeClothMannequinTyp : g.storeSundryMannequinTyp, customerDraw(floor)))
    return;
  if (cloth)
    customerMannequinClothBuyProc(floor, 4, n);
  else
    customerMannequinSundryBuyProc(floor, 3, n);
}

void customerClothBuyCheck(SalesFloor& floor, int rack, int n) {
  if (rack < 1 || rack > 3) return;
  rackBuyDecision(false, floor.game.tempStoreClothRackInfoArray[static_cast<std::size_t>(rack)],
                  buyerOf(floor, n), customerDraw(floor),
                  whenFree(floor, [&floor, rack, n](int p) { customerOrderClothBuyProc(floor, rack, n, p); }),
                  whenFree(floor, [&floor, rack, n](int p) { customerClothBuyProc(floor, rack, n, p); }));
}

void customerSundryBuyCheck(SalesFloor& floor, int rack, int n) {
  if (rack < 1 || rack > 2) return;
  rackBuyDecision(
      true, floor.game.tempStoreSundryRackInfoArray[static_cast<std::size_t>(rack)], buyerOf(floor, n),
      customerDraw(floor),
      whenFree(floor, [&floor, rack, n](int p) { customerOrderSundryBuyProc(floor, rack, n, p); }),
      whenFree(floor, [&floor, rack, n](int p) { customerSundryBuyProc(floor, rack, n, p); }));
}

}  // namespace salesfloor
