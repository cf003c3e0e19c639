/*
 * Turns texts, staff posts and rolls into the customers' decisions, keeping no state between
 * calls. Codes and prices arrive as text and pass through priceNumber, which the code readers and
 * the checkout sums share. The rack decision only chooses: it reports positions counted from 1
 * through its callbacks, and the take rules then settle whether the customer has room. Randomness
 * comes in through the Draw argument, so the number and order of draws is part of each rule's
 * behaviour.
 */
#include "floor/customers_rules.h"

#include <algorithm>
#include <charconv>

#include "data/cloth.h"

namespace salesfloor {

std::int64_t priceNumber(std::string_view text) {
  std::int64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  // The whole text must parse: "120" gives 120, while "12a", an empty text or a value too large
  // for 64 bits gives 0. A minus sign is accepted, a leading space or plus sign is not.
  return ec == std::errc() && p == end ? v : 0;
}

int codeType(std::string_view code) {
  return code.empty() || code[0] < '0' || code[0] > '9' ? 0 : code[0] - '0';
}

int codeNumber(std::string_view code) {
  // At most four characters after the type digit are read, so the result fits an int: "412" is
  // type 4, number 12. A code of one character has no number and gives 0.
  return code.size() < 2 ? 0 : static_cast<int>(priceNumber(code.substr(1, 4)));
}

namespace {

// Each area's kinds of the 101 family, as ranges of kinds, and its arrival interval.
struct AreaCrowd {
  std::array<std::array<int, 2>, 2> ranges;  // {first, last}; a second range of {0, 0} is none
  int interval;
};
// Entry 0 belongs to area 1, so crowdOf subtracts 1; its upper bound of 18 must match the number
// of entries here.
constexpr AreaCrowd areaCrowds[] = {
    {{{{101, 104}, {0, 0}}}, 16},    {{{{101, 105}, {0, 0}}}, 15},    {{{{101, 106}, {0, 0}}}, 14},
    {{{{101, 107}, {0, 0}}}, 13},    {{{{101, 108}, {0, 0}}}, 12},    {{{{101, 109}, {0, 0}}}, 11},
    {{{{101, 110}, {0, 0}}}, 10},    {{{{101, 111}, {0, 0}}}, 9},     {{{{101, 112}, {0, 0}}}, 8},
    {{{{101, 104}, {111, 113}}}, 8}, {{{{101, 104}, {111, 114}}}, 8}, {{{{101, 104}, {112, 115}}}, 8},
    {{{{101, 104}, {112, 116}}}, 8}, {{{{101, 104}, {113, 117}}}, 8}, {{{{101, 104}, {113, 118}}}, 8},
    {{{{101, 104}, {113, 119}}}, 8}, {{{{101, 104}, {113, 120}}}, 8}, {{{{101, 104}, {113, 121}}}, 8},
};

const AreaCrowd* crowdOf(int area) {
  return area >= 1 && area <= 18 ? &areaCrowds[area - 1] : nullptr;
}

int roll100(const Draw& draw) {
  return draw(100) + 1;
}

}  // namespace

std::vector<int> dayCustomerKinds(int area, const std::array<int, 4>& promotions, bool holdsFinestPieces) {
  std::vector<int> kinds;
  if (const AreaCrowd* crowd = crowdOf(area)) {
    // The family is built apart from the result because the second loop appends to kinds, which
    // would invalidate iterators into it. Area 10 gives 101..104 and 111..113, then the same kinds
    // raised by 400: 501..504 and 511..513. The test first > 0 keeps the filler range {0, 0} from
    // adding a kind 0.
    std::vector<int> family;
    for (const auto& [first, last] : crowd->ranges)
      for (int k = first; first > 0 && k <= last; ++k) family.push_back(k);
    kinds = family;
    for (int k : family) kinds.push_back(k + 400);
  }
  for (int p = 1; p <= 3; ++p)
    if (promotions[static_cast<std::size_t>(p)] == 1) kinds.push_back(p);
  kinds.push_back(4);
  kinds.push_back(5);
  if (holdsFinestPieces) kinds.push_back(6);
  return kinds;
}

int customerIntervalFor(int area) {
  const AreaCrowd* crowd = crowdOf(area);
  return crowd ? crowd->interval : 8;
}

bool customerEnters(int kind, int roll, bool entrance, bool manager) {
  if (entrance) roll -= 5;
  if (manager) roll -= 5;
  // This comes after the staff reductions so that it overrides them. For other kinds, entrance and
  // manager together let a roll of 63 in, as 63 - 10 = 53.
  if (kind >= 1 && kind <= 6) roll = 1;
  return roll <= 53;
}

std::vector<int> wishTypeList(const std::array<int, 8>& candidates) {
  std::vector<int> types{1};
  for (int t : {2, 3, 4, 6, 7})
    if (candidates[static_cast<std::size_t>(t)] > 0) types.push_back(t);
  // More theme and period pieces held, more often wished for.
  const auto extra = [&](int type, int count, int from, int step) {
    // Adds one more entry for each bound reached, four at most. Type 4 has the bounds 21, 41, 61
    // and 81, so 45 held pieces add two entries to the one already listed.
    for (int bound = from; count >= bound && bound < from + 4 * step; bound += step) types.push_back(type);
  };
  extra(4, candidates[4], 21, 20);
  extra(6, candidates[6], 11, 10);
  return types;
}

bool customerPrefers(int kind, int type, int number) {
  // Kinds 501..521 share the tastes of 101..121.
  const int k = kind >= 501 && kind <= 521 ? kind - 400 : kind;
  if (k == 101) return type == 3;
  if (k == 102 || k == 103) return type == 4;
  if (k < 104 || k > 121) return false;
  // Each kind from 104 up looks for three consecutive numbers of type 2: 104 for 1..3, 107 for
  // 10..12, 121 for 52..54. Kinds 104 and 105 like nothing else; from 106 to 111 even kinds add
  // type 3 and odd kinds type 4.
  const int first = 3 * (k - 104) + 1;
  if (type == 2 && number >= first && number <= first + 2) return true;
  if (k <= 105) return false;
  if (k <= 111) return type == (k % 2 == 0 ? 3 : 4);
  if (k == 112) return type == 3 || type == 4;
  return type == 3 || type == 4 || type == 6;
}

bool alwaysBuys(int kind, bool sundryRack) {
  return kind >= 1 && (kind <= 5 || (sundryRack && kind == 6));
}

// Tries the wish first, then the customer's own decision, then the entrance person. A wish found
// on the rack ends the decision before anything is drawn.
void rackBuyDecision(bool sundryRack, const std::vector<std::string>& rack, const RackBuyer& buyer,
                     const Draw& draw, const std::function<void(int)>& orderTake,
                     const std::function<void(int)>& take) {
  if (rack.empty()) return;
  if (!buyer.wish.empty())
    for (std::size_t i = 0; i < rack.size(); ++i)
      if (rack[i] == buyer.wish) {
        orderTake(static_cast<int>(i) + 1);
        return;
      }
  int r = roll100(draw);
  // Without a preferred piece the choice falls on the last entry. The search below does not stop
  // at a match, so among several preferred pieces the last one wins.
  int candidate = static_cast<int>(rack.size());
  if (alwaysBuys(buyer.kind, sundryRack)) {
    r = 1;
  } else {
    for (std::size_t i = 0; i < rack.size(); ++i)
      if (customerPrefers(buyer.kind, codeType(rack[i]), codeNumber(rack[i]))) {
        candidate = static_cast<int>(i) + 1;
        r = 1;
      }
  }
  if (r <= buyer.buyPer) {
    take(candidate);
    return;
  }
  if (buyer.entrance <= 0) return;
  // The entrance person talks a hesitating customer round.
  const int r2 = roll100(draw);
  const int m = !sundryRack && buyer.manager ? 5 : 0;
  if (buyer.entrance == 5) {
    if (r2 > buyer.buyPer + 5 + m) return;
    // The size is read again before each take, so p stays a valid position when a take has
    // shortened the rack.
    for (int p = 1; p <= static_cast<int>(rack.size()); ++p) take(p);
  } else if (buyer.entrance >= 1 && buyer.entrance <= 4) {
    if (r2 > buyer.buyPer + 20 + m) return;
    for (std::size_t i = 0; i < rack.size(); ++i) {
      if (codeType(rack[i]) != buyer.entrance) continue;
      take(static_cast<int>(i) + 1);
      if (!sundryRack) return;  // at a cloth rack only the first piece of the person's type
    }
  }
}

bool mannequinBuys(int level, const Draw& draw) {
  if (level <= 0) return false;
  return level >= 2 || draw(2) == 1;
}

int ordinaryTakePosition(const TakeAsk& ask, const Draw& draw) {
  if (ask.rackSize <= 0) return 0;
  const int position = ask.position >= 1 && ask.position <= ask.rackSize ? ask.position : 0;
  // With a limit of 1, the first piece is the one asked for, the second needs the coordinator's
  // roll, and the third needs area 11 or higher with areaRule set. The equality case returns by
  // itself, so the area rule is reached only above the limit.
  if (ask.carried < ask.limit) return position;
  if (ask.carried == ask.limit) {
    // The coordinator's second piece.
    int d = draw(100) + 1;
    if (ask.manager) d -= 5;
    return ask.coordinator == 1 && d <= 60 ? 1 : 0;
  }
  if (ask.areaRule && ask.area >= 11 && ask.carried < 3) return position;
  return 0;
}

bool orderTakeAllowed(bool sundry, int carried, int limit, int rackSize) {
  if (rackSize <= 0) return false;
  // With a limit of 1, a customer carrying two cloths may still take a third, while one carrying
  // two sundries is refused.
  return sundry ? carried <= limit : carried <= limit || carried < 3;
}

std::int64_t orderPrice(int type, std::int64_t rackPrice) {
  switch (type) {
    case 4:
      // Multiplying before dividing keeps the half: 101 gives 707 / 2 = 353, whereas dividing
      // first would lose it.
      return rackPrice * 7 / 2;
    case 6:
      return rackPrice * 5;
    case 7:
      return rackPrice * 6;
    default:
      return rackPrice * 2;
  }
}

PackDraw packingExtraSale(int packer, bool manager, const Draw& draw) {
  // Both rolls are drawn before the packer is looked at, so even a call without a packer uses two
  // draws. A manager lifts packer 5 from 70 to 75 percent and packers 1..4 from 50 to 55.
  int a = roll100(draw);
  int b = roll100(draw);
  if (manager) b -= 5;
  if (packer == 5) {
    // A packer 5 who misses roll B makes no extra sale.
    if (b > 70) return {};
    return {6, draw(data::clothTypeSize(6)) + 1};
  }
  if (packer < 1 || packer > 4) return {};
  if (manager) a -= 5;
  if (a > 50) return {};
  return {packer, draw(data::clothTypeSize(packer)) + 1};
}

CheckoutSums checkoutSums(const CheckoutGoods& goods, int cashier, int manager, const Draw& draw) {
  CheckoutSums s;
  for (const std::string& p : goods.clothPrices) s.cloth += priceNumber(p);
  for (const std::string& p : goods.sundryPrices) s.sundry += priceNumber(p);
  s.items = static_cast<int>(goods.clothPrices.size() + goods.sundryPrices.size());
  if (goods.pack) {
    ++s.items;
    s.packing = priceNumber(goods.packAmount);
  }
  // A mannequin list adds one item at most, at its first price, however many entries it has.
  if (!goods.mannequinClothPrices.empty()) {
    ++s.items;
    s.cloth += priceNumber(goods.mannequinClothPrices[0]);
  }
  if (!goods.mannequinSundryPrices.empty()) {
    ++s.items;
    s.sundry += priceNumber(goods.mannequinSundryPrices[0]);
  }
  // Returns before the rolls and before the minimum experience below, which would otherwise credit
  // 1 for nothing.
  if (s.items == 0) return s;
  const int served = goods.servedWish ? 5 : 0;
  const int m = manager > 0 ? 5 : 0;
  switch (cashier) {
    case 2:
      if (roll100(draw) - m <= 30) s.gold += draw(21) + 10;
      break;
    case 3:
      if (roll100(draw) - m - served <= 10) s.passion += 5;
      break;
    case 4:
      if (roll100(draw) - m - served <= 10) s.luck += 5;
      break;
    default:
      break;
  }
  if (manager > 0) {
    // draw(21) gives 0..20, so a manager adds 30..50 gold, on top of a cashier's possible 10..30.
    s.gold += draw(21) + 30;
    if (roll100(draw) <= 10) {
      if (manager == 1) s.passion += 10;
      if (manager == 2) s.luck += 10;
    }
  }
  // A tenth of the takings, whole part, but at least 1: 1234 gives 123, and 7 gives 1.
  s.exp = std::max<std::int64_t>(1, (s.cloth + s.sundry + s.packing) / 10);
  return s;
}

}  // namespace salesfloor
