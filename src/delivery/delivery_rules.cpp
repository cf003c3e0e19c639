#include "delivery/delivery_rules.h"

#include <algorithm>

#include "data/cloth.h"
#include "data/limits.h"
#include "delivery/delivery_calls.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "platform/device.h"

namespace delivery {

namespace {

// A uniform draw of 1..n.
int drawOneTo(const Random01& random01, int n) {
  return static_cast<int>(random01() * n) + 1;
}

// The pay of an order from the fifth base price of the item that prices it.
void price(game::DeliveryOrder& o, int typ, int pricingNo) {
  const UnitPay pay = unitPay(data::clothBaseAmount(typ, pricingNo)[4], o.num, typ);
  o.gold = pay.gold;
  o.exp = pay.exp;
}

// An overseas order's type and number from a roll of 1..10: types 1, 3 and 4 twice as likely as the
// others; the mystery house's types ask only for their first items.
struct OverseasPick {
  int typ;
  int numbers;  // the number is drawn from 1..numbers
};
OverseasPick overseasPick(int roll) {
  switch (roll) {
    case 1:
      return {7, 5};
    case 2:
      return {6, 80};
    case 3:
    case 4:
      return {4, data::clothTypeSize(4)};
    case 5:
    case 6:
      return {3, data::clothTypeSize(3)};
    case 7:
      return {5, data::clothTypeSize(5)};
    case 8:
      return {2, data::clothTypeSize(2)};
    default:
      return {1, data::clothTypeSize(1)};
  }
}

std::string joined(const Orders& orders, int game::DeliveryOrder::*field) {
  std::vector<std::string> list;
  for (const game::DeliveryOrder& o : orders) list.push_back(std::to_string(o.*field));
  return game::arrayToStringProc(list);
}

Holdings holdingsOf(const game::mainclip& game) {
  return {{{},
           game.clothHoldInfoArray1,
           game.clothHoldInfoArray2,
           game.clothHoldInfoArray3,
           game.clothHoldInfoArray4,
           game.clothHoldInfoArray5,
           game.clothHoldInfoArray6,
           game.clothHoldInfoArray7}};
}

}  // namespace

std::int64_t typeBonus(int typ) {
  // Not rising with the type: the magazine's rewards (5) earn less than the costume sets (4).
  constexpr std::int64_t bonus[] = {0, 100, 300, 500, 1000, 800, 1200, 1500};
  return typ >= 1 && typ <= 7 ? bonus[typ] : 0;
}

UnitPay unitPay(std::int64_t basePrice, int quantity, int typ) {
  const std::int64_t gold = basePrice * quantity + typeBonus(typ);
  return {gold, std::max<std::int64_t>(gold / 10, 10)};
}

Orders overseasDraw(const Random01& random01) {
  Orders orders{};
  for (game::DeliveryOrder& o : orders) {
    o.progress = 0;
    const OverseasPick pick = overseasPick(drawOneTo(random01, 10));
    o.typ = pick.typ;
    o.no = drawOneTo(random01, pick.numbers);
    o.num = drawOneTo(random01, 3) + 4;
    price(o, o.typ, o.no);
  }
  return orders;
}

Orders expressDraw(const Holdings& holdings, const Random01& random01) {
  // Every starter item may be asked for, held or not; of the other types only what the player holds.
  std::array<std::vector<int>, 8> candidates;
  for (int n = 1; n <= static_cast<int>(holdings[1].size()); ++n) candidates[1].push_back(n);
  std::vector<int> eligible{1};
  for (int t = 2; t <= 7; ++t) {
    for (std::size_t i = 0; i < holdings[static_cast<std::size_t>(t)].size(); ++i)
      if (holdings[static_cast<std::size_t>(t)][i] > 0)
        candidates[static_cast<std::size_t>(t)].push_back(static_cast<int>(i) + 1);
    if (!candidates[static_cast<std::size_t>(t)].empty()) eligible.push_back(t);
  }
  Orders orders{};
  for (game::DeliveryOrder& o : orders) {
    o.progress = 0;
    o.typ = eligible[static_cast<std::size_t>(drawOneTo(random01, static_cast<int>(eligible.size())) - 1)];
    const std::vector<int>& list = candidates[static_cast<std::size_t>(o.typ)];
    // A record without its starter list still asks for one of the starter line.
    o.no = list.empty()
               ? drawOneTo(random01, data::clothTypeSize(1))
               : list[static_cast<std::size_t>(drawOneTo(random01, static_cast<int>(list.size())) - 1)];
    o.num = drawOneTo(random01, 3);
    price(o, o.typ, o.no);
  }
  return orders;
}

void loadPricing(game::DeliveryBoard& board, const Random01& random01) {
  for (game::DeliveryOrder& o : board.orders) {
    const int size = data::clothTypeSize(o.typ);
    if (size == 0) continue;  // no order in this place
    price(o, o.typ, drawOneTo(random01, size));
  }
}

void infoSet(game::mainclip& game, Kind kind) {
  const Random01 random01 = [&game] { return game.device.random01(); };
  const Orders drawn =
      kind == Kind::Overseas ? overseasDraw(random01) : expressDraw(holdingsOf(game), random01);
  // Drawing writes only what it draws: the serials and participants wait for the load.
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    game::DeliveryOrder& o = boardOf(game, kind).orders[k];
    o.typ = drawn[k].typ;
    o.no = drawn[k].no;
    o.num = drawn[k].num;
    o.progress = 0;
    o.gold = drawn[k].gold;
    o.exp = drawn[k].exp;
  }
  registrationSave(game, kind, joined(drawn, &game::DeliveryOrder::typ),
                   joined(drawn, &game::DeliveryOrder::no), joined(drawn, &game::DeliveryOrder::num));
}

void perCheck(game::mainclip& game) {
  if (drawOneTo([&game] { return game.device.random01(); }, 15) == 1) game.foreignDelivery.storyCheckNum = 1;
}

std::int64_t fillPrice(const game::mainclip& game, Kind kind) {
  std::int64_t price = kind == Kind::Overseas ? data::foreignDeliveryRightFillPriceNum
                                              : data::expressDeliveryRightFillPriceNum;
  if (kind == Kind::Overseas && game.storyEventDiscountTypNum20 == 1) price /= 2;
  return std::max<std::int64_t>(price, 1);
}

}  // namespace delivery
