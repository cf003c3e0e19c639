/*
 * Runs the one delivery order that both warehouses' trucks show. A draw turns the holdings into an
 * eight-number order, which warehouse 1 copies into the main object's fields and the saved record;
 * both views then read those fields. Completing the order pays it out and starts a trip, whose
 * timer counts down and, if the day is running, ends in a new draw. isDeliveryModeNum carries the
 * state between these steps: 2 with an order waiting, 1 while the truck is away, anything else
 * parked and empty.
 */
#include "warehouse/truck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/cloth.h"
#include "data/limits.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "rules/achievements.h"
#include "rules/magazine.h"
#include "rules/prices.h"
#include "server/facility_save.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "warehouse/warehouse.h"
#include "widgets/item_picture.h"

namespace warehouse {

namespace {

using game::mainclip;

// The main object's order fields, in the record's order.
std::array<int*, 8> orderFields(mainclip& g) {
  // The positions match TruckOrder and warehouseDeliveryInfo, so entry 7 is the count of loaded
  // pieces; reordering this list alone would put an order's numbers into the wrong fields.
  return {&g.deliveryClothTypNum,  &g.deliveryClothSubNum,  &g.deliveryClothNum,  &g.deliveryClothPriceNum,
          &g.deliveryRewardExpNum, &g.deliveryRewardTypNum, &g.deliveryRewardNum, &g.deliveryClothCount};
}

// The type must be 1..7, as the index is not checked. The reference is to the main object's own
// list, so it outlives the local pointer table.
const std::vector<int>& holdings(const mainclip& g, int type) {
  const std::vector<int>* lists[] = {&g.clothHoldInfoArray1, &g.clothHoldInfoArray2, &g.clothHoldInfoArray3,
                                     &g.clothHoldInfoArray4, &g.clothHoldInfoArray5, &g.clothHoldInfoArray6,
                                     &g.clothHoldInfoArray7};
  return *lists[type - 1];
}

// Both trucks, whether warehouse 2 is held or not: its truck always shows the truck as it is, so that a
// warehouse 2 bought in the middle of things is right at once.
std::vector<Warehouse*> trucks(mainclip& g) {
  std::vector<Warehouse*> out;
  // Scene 23 has to come before 24: deliveryAvailableArraySet relies on warehouse 1 filling the
  // order fields before warehouse 2 reads them.
  for (int scene : {23, 24})
    if (Warehouse* w = warehouseOf(g, scene)) out.push_back(w);
  return out;
}

bool held(const Warehouse& w) {
  return (w.number == 1 ? w.game.warehouseHoldNum : w.game.warehouseAddHoldNum) > 0;
}

stage::Clip& orderView(Warehouse& w) {
  return w.truckclip().child("mc_deliveryviewclip");
}

void truckAwaySet(Warehouse& w) {
  stage::Clip& truck = w.truckclip();
  truck.gotoAndStop(2);
  game::languageFrame(w.game, truck.child("mc_textclip"));
  // The order went with the truck: the view (and the picture holder with it) stands empty until the next.
  orderView(w).gotoAndStop(1);
}

void countdownShow(Warehouse& w) {
  stage::Clip& truck = w.truckclip();
  if (truck.currentFrame() == 2)
    truck.child("txt_time").setText(std::to_string(w.game.deliveryTimerCountNum));
}

void trucksAway(mainclip& g) {
  for (Warehouse* w : trucks(g)) truckAwaySet(*w);
}

void warehouseDeliveryTimerRemove(mainclip& g) {
  if (stage::Timer* timer = g.warehouseDeliveryProgressTimer) {
    timer->onTick(nullptr);
    timer->reset();
  }
}

// Page 2 item 13 of the magazine turns up with one completed order in 200.
void magazineItemCheck(Warehouse& w) {
  mainclip& g = w.game;
  auto& page = g.fashionMagazineItemInfoArray2;
  if (page.size() < 13 || page[12] != 0) return;
  // Only a roll of 1 passes: a random of 0.004 gives 0 + 1 = 1, while 0.006 gives 1 + 1 = 2 and
  // returns.
  if (static_cast<int>(g.device.random01() * 200) + 1 != 1) return;
  w.warehouseclip().child("mc_fashionmagazineitemreceiveclip").gotoAndPlay("item1");
  rules::fashionMagazineItemReceiveProc(g, 2, 13);
  game::gameEffectSound(g, 59);
}

}  // namespace

// ---- The draw

std::array<std::vector<int>, 8> deliveryCandidates(const mainclip& game) {
  std::array<std::vector<int>, 8> candidates{};
  for (int t = 1; t <= 7; ++t) {
    const std::vector<int>& held = holdings(game, t);
    const int size = std::min(static_cast<int>(held.size()), data::clothTypeSize(t));
    for (int n = 1; n <= size; ++n)
      if (t == 1 || held[static_cast<std::size_t>(n - 1)] > 0)
        candidates[static_cast<std::size_t>(t)].push_back(n);
  }
  return candidates;
}

// Calls draw for the type, the number and the quantity, in that order, and a fourth time for the
// bonus kind of types 3 and 4 only. A scripted draw must answer in this order, each time within
// 0..n-1.
TruckOrder deliveryOrderDraw(const mainclip& game, const std::array<std::vector<int>, 8>& candidates,
                             const TruckDraw& draw) {
  std::vector<int> types;
  for (int t = 1; t <= 7; ++t)
    if (!candidates[static_cast<std::size_t>(t)].empty()) types.push_back(t);
  if (types.empty()) return {};
  const int type = types[static_cast<std::size_t>(draw(static_cast<int>(types.size())))];
  const std::vector<int>& numbers = candidates[static_cast<std::size_t>(type)];
  const int number = numbers[static_cast<std::size_t>(draw(static_cast<int>(numbers.size())))];
  const int quantity = draw(3) + 1;
  // A sale price of 120 makes a unit of 1200; two pieces then give 2400 gold and 240 experience.
  const rules::Gold unit = rules::clothSalesPriceProc(game, type, number) * 10;
  const auto gold = static_cast<int>(unit * quantity);
  // The floor of 1 matters when the sale price comes out as 0: gold is then 0, but experience is
  // still 1.
  const int exp = std::max(1, gold / 10);
  const bool bonus = type == 3 || type == 4;
  const int kind = bonus ? draw(2) + 2 : 0;
  return {type, number, quantity, gold, exp, kind, bonus ? 5 : 0, 0};
}

void deliveryAvailableArraySet(Warehouse& w) {
  mainclip& g = w.game;
  g.isDeliveryModeNum = 2;
  w.deliveryAvailableClothArray = deliveryCandidates(g);
  // The product is capped at n - 1, so a random of exactly 1.0 still picks the last entry: for n =
  // 3 it gives 2, not 3.
  const TruckOrder order = deliveryOrderDraw(g, w.deliveryAvailableClothArray, [&g](int n) {
    return std::min(n - 1, static_cast<int>(g.device.random01() * n));
  });
  for (Warehouse* truck : trucks(g)) deliveryClothViewProc(*truck, order);
}

// ---- The order view

void deliveryClothViewProc(Warehouse& w, const TruckOrder& order) {
  mainclip& g = w.game;
  if (w.number == 1) {
    const auto fields = orderFields(g);
    for (std::size_t i = 0; i < 8; ++i) *fields[i] = order[i];
  }
  deliveryClothDataViewProc(w);
  // Warehouse 2 stops here: it has shown the fields that warehouse 1 filled, its order argument
  // goes unused, and the record is saved once.
  if (w.number != 1) return;
  g.warehouseDeliveryInfo.assign(order.begin(), order.end());
  warehouseDeliveryInfoSave(g);
}

void deliveryClothDataViewProc(Warehouse& w) {
  mainclip& g = w.game;
  w.truckclip().gotoAndStop(1);
  stage::Clip& view = orderView(w);
  view.gotoAndStop(2);
  stage::Clip& tab = view.child("mc_typ");
  tab.gotoAndStop(std::clamp(g.deliveryClothTypNum, 1, 7));
  game::languageFrame(g, tab.child("mc_textclip"));
  // One order, one picture: whatever an earlier showing left goes first.
  view.child("mc_clothdp").clearChildren();
  deliveryClothAddClip(w, g.deliveryClothTypNum, g.deliveryClothSubNum);
  game::languageFrame(g, view.child("mc_textclip1"));
  game::languageFrame(g, view.child("mc_textclip2"));
  view.child("txt_clothnum")
      .setText(std::to_string(g.deliveryClothCount) + "/" + std::to_string(g.deliveryClothNum));
  view.child("txt_price").setText(std::to_string(g.deliveryClothPriceNum));
  view.child("txt_exp").setText(std::to_string(g.deliveryRewardExpNum));
  stage::Clip& bonus = view.child("mc_rewardtyp");
  const bool hasBonus = g.deliveryRewardTypNum == 2 || g.deliveryRewardTypNum == 3;
  bonus.setVisible(hasBonus);
  if (hasBonus) bonus.gotoAndStop(g.deliveryRewardTypNum - 1);
  view.child("txt_rewardnum").setText(hasBonus ? std::to_string(g.deliveryRewardNum) : "");
}

void deliveryTruckViewSet(Warehouse& w) {
  mainclip& g = w.game;
  if (g.isDeliveryModeNum == 2) {
    deliveryClothDataViewProc(w);
  } else if (g.isDeliveryModeNum == 1) {
    // Frame 2 must be on before countdownShow, which writes nothing on another frame.
    truckAwaySet(w);
    countdownShow(w);
  } else {
    w.truckclip().gotoAndStop(1);
    orderView(w).gotoAndStop(1);
  }
}

void deliveryClothAddClip(Warehouse& w, int type, int number) {
  stage::Clip& holder = orderView(w).child("mc_clothdp");
  widgets::addItemClip(w.game.art, {&holder}, data::ItemPicture::Large, widgets::ItemKinds::All, type,
                       number);
}

void deliveryClothRemove(Warehouse& w) {
  if (!held(w)) return;
  stage::Clip& view = orderView(w);
  if (view.currentFrame() != 2) return;
  widgets::removeItemClip(view.child("mc_clothdp"));  // an empty holder is passed over
}

// ---- Loading

void deliveryPieceCount(Warehouse& w) {
  mainclip& g = w.game;
  auto& record = g.warehouseDeliveryInfo;
  // Padding a short record with zeros makes entry 7 exist before it is raised. deliveryClothCount
  // and the shown count stay as they are here.
  if (record.size() < 8) record.resize(8, 0);
  record[7] += 1;  // from the record itself, not from the count on the truck
  warehouseDeliveryInfoSave(g);
}

void deliveryOrderComplete(Warehouse& w) {
  mainclip& g = w.game;
  rules::salesCounterPlus(g, rules::SalesCounter::DeliveryAmount, g.deliveryClothPriceNum);
  rules::salesCounterPlus(g, rules::SalesCounter::Exp, g.deliveryRewardExpNum);
  if (g.deliveryRewardTypNum == 2)
    rules::salesCounterPlus(g, rules::SalesCounter::PassionBonus, g.deliveryRewardNum);
  if (g.deliveryRewardTypNum == 3)
    rules::salesCounterPlus(g, rules::SalesCounter::LuckBonus, g.deliveryRewardNum);
  magazineItemCheck(w);
  // The pictures go before the trip starts, because the start turns each order view to frame 1,
  // and deliveryClothRemove does nothing there.
  deliveryClothRemove(w);
  if (Warehouse* other = w.other(); other && held(*other)) deliveryClothRemove(*other);
  warehouseDeliveryTimerStart(g);
  rules::researchProgressPlusProc(g, 3, 1);
  if (g.questTypNum == 6 && g.questProgressNumPlus) g.questProgressNumPlus(g, 6, 1);
  auto& record = g.warehouseDeliveryInfo;
  if (record.size() < 8) record.resize(8, 0);
  // Only type and number are zeroed; the other six entries keep the finished order's values until
  // a new order replaces all eight.
  record[0] = record[1] = 0;
  warehouseDeliveryInfoSave(g);
  // Event 17 needs a progress of exactly 100; 99, 101 or a list too short give 16.
  const bool hundredth = g.achieveProgressNumArray.size() > 2 && g.achieveProgressNumArray[2] == 100;
  if (g.storyEventTyp2Proc) g.storyEventTyp2Proc(g, hundredth ? 17 : 16);
  game::gameEffectSound(g, 34);
}

// ---- The trip

void warehouseDeliveryTimerStart(mainclip& game) {
  game.deliveryClothCount = 0;
  game.deliveryTimerCountNum = data::currentDeliveryTimerMaxCount;
  trucksAway(game);
  if (stage::Timer* timer = game.warehouseDeliveryProgressTimer) {
    timer->onTick([&game] { warehouseDeliveryProgressTimerHandler(game); });
    timer->start();
  }
  game.isDeliveryModeNum = 1;
}

void warehouseDeliveryProgressTimerHandler(mainclip& game) {
  if (game.isDeliveryModeNum != 1) return;
  game.deliveryTimerCountNum -= 1;
  for (Warehouse* w : trucks(game)) countdownShow(*w);
  // The tick that takes the count from 1 to 0 shows the 0 first, then ends the trip in the same
  // call.
  if (game.deliveryTimerCountNum <= 0) warehouseDeliveryTimerEnd(game);
}

void warehouseDeliveryTimerEnd(mainclip& game) {
  game.deliveryTimerCountNum = 0;
  warehouseDeliveryTimerRemove(game);
  Warehouse* first = warehouseOf(game, 23);
  if (game.isSalesStoreNum == 1) {
    if (first) deliveryAvailableArraySet(*first);
    // Set here as well because the draw, which also sets 2, is skipped when warehouse 1 is not
    // built.
    game.isDeliveryModeNum = 2;
    if (game.storyEventTyp1Proc) game.storyEventTyp1Proc(game, 24);
    return;
  }
  // Outside the running day no order is drawn and the mode keeps its value. Event 18 goes out only
  // when menu 13 is not current and warehouse 1's closing text is hidden.
  const bool closed = first && first->warehouseclip().child("mc_closetext").visible();
  if (game.gameMenuNum != 13 && !closed && game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, 18);
}

void warehouseDeliveryInfoSave(mainclip& game) {
  if (!game.link) return;
  server::zgQuillaModeShopInfoSave(game,
                                   {{"warehouseDeliveryInfo", game::joinList(game.warehouseDeliveryInfo)}});
}

}  // namespace warehouse
