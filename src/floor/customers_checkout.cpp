// The last three stops: the fitting room (where an unserved wish expires and a customer with goods may
// step in), the packing stand (the packer's extra sale) and the counter (everything carried is paid, the
// staff add their bonuses, the effects play and the customer leaves with a bag).
#include <string>

#include "day/mission.h"
#include "floor/customers.h"
#include "floor/customers_slots.h"
#include "floor/floor_staff.h"
#include "floor/furnishing.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "orders/cloth_orders.h"
#include "rules/magazine.h"
#include "rules/prices.h"
#include "stage/clip.h"
#include "widgets/carried_goods.h"

namespace salesfloor {

namespace {

// An entry past the end of the array reads as theme 0, which both callers treat as the furnishing
// not being there.
int decoTheme(const game::mainclip& g, std::size_t entry) {
  return entry < g.storeDecoApplyArray.size() ? g.storeDecoApplyArray[entry] : 0;
}

// The clip is placed before it plays, and the amount gets a plus sign, so 120 reads +120.
void effectShow(SalesFloor& floor, const char* name, std::int64_t amount, double x) {
  stage::Clip& effect = floor.storeclip().child(name);
  effect.setPos(x, 285);
  effect.gotoAndPlay(2);
  effect.child("txt_num").setText("+" + std::to_string(amount));
}

// Page 2 item 12 of the magazine turns up at a counter one time in 300, two after a served wish.
void magazineItemCheck(SalesFloor& floor, bool served, const Draw& draw) {
  game::mainclip& g = floor.game;
  auto& page = g.fashionMagazineItemInfoArray2;
  // Item 12 sits at index 11; a value other than 0 there ends the check before a number is drawn.
  if (page.size() < 12 || page[11] != 0) return;
  // A draw of 0 gives 1 and passes; a draw of 1 gives 2 and fails, unless a served wish takes 1
  // off and brings it back to 1.
  if (draw(300) + 1 - (served ? 1 : 0) > 1) return;
  stage::Clip& notice = floor.storeclip().child("mc_fashionmagazineitemreceiveclip");
  notice.setPos(212, 336);
  notice.gotoAndPlay("item1");
  rules::fashionMagazineItemReceiveProc(g, 2, 12);
  game::gameEffectSound(g, 59);
}

}  // namespace

// The wish is ended before the early returns below, so it lapses even when there is no fitting
// room or the customer carries nothing.
void dressRoomUseProc(SalesFloor& floor, int n) {
  const CustomerSlot& s = slotOf(floor, n);
  orders::orderClothInfoRemoveProc(floor.game, s.customerOrderClothTyp, s.customerOrderClothNo, n,
                                   orders::OrderEnd::Lapsed);
  const int theme = decoTheme(floor.game, 1);
  if (theme <= 0 || !carriesRackGoods(floor, n)) return;
  if (customerDraw(floor)(2) != 1) return;
  // Only the down holder is hidden. customerStartMotionProc shows it again at the end of the stop,
  // provided the room clip has moved past frame 1, which the next line sets going.
  customerMove(floor, n, false).setVisible(false);
  floor.storeclip().child("mc_dressroom1").gotoAndPlay(2);
  salesDressRoomClipMoveProc(floor, theme);
  customerSound(floor, 20);
}

void addPackingProc(SalesFloor& floor, int n) {
  game::mainclip& g = floor.game;
  // The extra sale needs both the packing stand and somebody in staff place 3.
  if (decoTheme(g, 2) <= 0 || floor.storeStaffNum[3] <= 0) return;
  const PackDraw drawn =
      packingExtraSale(floor.storeStaffNum[3], floor.storeStaffNum[5] > 0, customerDraw(floor));
  // Type 0 means the draw brought no extra sale.
  if (drawn.type == 0) return;
  // The price is multiplied by the packer's hold number: a price of 200 with 3 held gives 600.
  const std::int64_t amount =
      rules::clothSalesPriceProc(g, drawn.type, drawn.number) * floor.storeStaff3HoldNum;
  // The sale is kept in the up holder's clip itself: frame 2 marks it and the text holds the
  // amount. clothCalProc reads both back, so the text must stay a bare number.
  stage::Clip& pack = customerMove(floor, n, true).child("mc_pack");
  pack.gotoAndStop(2);
  pack.child("txt_num").setText(std::to_string(amount));
  mcStaffActionProc(floor, 3, 2, 0);
  // Sound and stand effect depend on the floor being shown; the sale itself counts either way.
  if (floorShown(floor)) {
    game::gameEffectSound(g, 21);
    floor.storeclip().child("mc_packingstand1").child("mc_effect").gotoAndPlay(2);
  }
}

// Settles a customer in a fixed order: gather the goods, work out the sums, credit the counters,
// play the effects, then empty the slot's lists. The lists feed each earlier step, so the clearing
// has to stay last.
void clothCalProc(SalesFloor& floor, int n) {
  game::mainclip& g = floor.game;
  CustomerSlot& s = slotOf(floor, n);
  stage::Clip& upMove = customerMove(floor, n, true);
  // The carried pictures leave the hands first.
  widgets::removeCarriedGoods(floor.storeclip(), n, static_cast<int>(s.customerClothHoldArray.size()),
                              static_cast<int>(s.customerSundryHoldArray.size()));
  CheckoutGoods goods;
  goods.clothPrices = s.customerClothHoldPriceArray;
  goods.sundryPrices = s.customerSundryHoldPriceArray;
  // A frame past 1 is the mark left by addPackingProc.
  goods.pack = upMove.child("mc_pack").currentFrame() > 1;
  goods.packAmount = upMove.child("mc_pack").child("txt_num").text();
  goods.mannequinClothPrices = s.customerMannequinClothHoldPriceArray;
  goods.mannequinSundryPrices = s.customerMannequinSundryHoldPriceArray;
  // A served wish is marked by 99 in both type and number.
  goods.servedWish = s.customerOrderClothTyp == 99 && s.customerOrderClothNo == 99;
  const std::int64_t clothCount = static_cast<std::int64_t>(s.customerClothHoldArray.size());
  const std::int64_t sundryCount = static_cast<std::int64_t>(s.customerSundryHoldArray.size());
  g.researchClothSalesNum += clothCount + sundryCount;
  g.questClothSalesNum += clothCount;
  g.questSundrySalesNum += sundryCount;

  const Draw draw = customerDraw(floor);
  const CheckoutSums sums = checkoutSums(goods, floor.storeStaffNum[4], floor.storeStaffNum[5], draw);
  if (sums.items == 0) return;  // nothing to pay: no bag, no effect

  // The mission count goes up piece by piece, since each code has its own type and number.
  for (const auto* list : {&s.customerClothHoldArray, &s.customerSundryHoldArray})
    for (const std::string& code : *list) day::salesMissionPlusNum(g, 2, codeType(code), codeNumber(code));
  if (goods.servedWish)
    for (bool up : {true, false})
      customerBubbles(floor, n, up).child("mc_customordercloth").gotoAndPlay("ok");

  using rules::SalesCounter;
  // Amounts of zero or less are not passed on; experience goes around this filter and is credited
  // whatever its value.
  const auto credit = [&g](SalesCounter counter, std::int64_t amount) {
    if (amount > 0) rules::salesCounterPlus(g, counter, amount);
  };
  credit(SalesCounter::ClothAmount, sums.cloth);
  credit(SalesCounter::SundryAmount, sums.sundry);
  credit(SalesCounter::PackingAmount, sums.packing);
  rules::salesCounterPlus(g, SalesCounter::Exp, sums.exp);
  credit(SalesCounter::GoldBonus, sums.gold);
  credit(SalesCounter::PassionBonus, sums.passion);
  credit(SalesCounter::LuckBonus, sums.luck);

  // The counters take the parts separately, but the effect shows one sum: cloth 500, sundry 200,
  // packing 0 and bonus 30 appear as +730.
  const std::int64_t gold = sums.cloth + sums.sundry + sums.packing + sums.gold;
  if (gold > 0) effectShow(floor, "mc_effect_gold", gold, 262);
  effectShow(floor, "mc_effect_exp", sums.exp, 267);
  // The experience steps aside once it has shown.
  stage::Clip& exp = floor.storeclip().child("mc_effect_exp");
  // The script holds a reference to the clip and moves it to y -200 at frame 14; effectShow brings
  // it back to its place at the next checkout.
  exp.setFrameScript(14, [&exp] { exp.setPos(0, -200); });
  if (sums.passion > 0) effectShow(floor, "mc_effect_passion", sums.passion, 272);
  if (sums.luck > 0) effectShow(floor, "mc_effect_luck", sums.luck, 277);

  magazineItemCheck(floor, goods.servedWish, draw);

  // Frame 2 of the bag is also what carriesAnything looks for, so the customer still counts as
  // carrying once the lists are empty.
  for (bool up : {true, false}) customerMove(floor, n, up).child("mc_shoppingbag").gotoAndStop(2);
  customerFiguresTo(floor, n, "buy");
  customerBubbles(floor, n, true).child("mc_customereffect").gotoAndPlay("effect2");
  if (floor.storeStaffNum[4] > 0) mcStaffActionProc(floor, 4, 2, 0);

  // The slot is reused by later arrivals, so goods left here would be charged to the next
  // customer.
  s.customerClothHoldArray.clear();
  s.customerSundryHoldArray.clear();
  s.customerClothHoldPriceArray.clear();
  s.customerSundryHoldPriceArray.clear();
  s.customerMannequinClothHoldPriceArray.clear();
  s.customerMannequinSundryHoldPriceArray.clear();
  for (bool up : {true, false}) {
    stage::Clip& move = customerMove(floor, n, up);
    // Back on frame 1 the pack no longer counts as a sale at the next checkout.
    move.child("mc_pack").gotoAndStop(1);
    move.child("mc_pack").child("txt_num").setText("");
    move.child("mc_mannequinpack1").gotoAndStop(1);
    move.child("mc_mannequinpack2").gotoAndStop(1);
  }
  customerSound(floor, 22);
}

}  // namespace salesfloor
