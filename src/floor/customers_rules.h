// The customers' rules as plain arithmetic, apart from the floor's clips: who comes on a day, who enters,
// what they wish for and look for, what a take may give them, the packer's extra sale and what the counter
// credits. Every random choice is floor(random x n) from the Draw handed in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace salesfloor {

// floor(random x n) for a uniform random in [0, 1): 0 .. n - 1.
using Draw = std::function<int(int n)>;

// A price or amount text as a number; a text that is not a number counts 0.
std::int64_t priceNumber(std::string_view text);
// A clothCode's type (its first digit) and number (its second to fifth characters); 0 when unreadable.
int codeType(std::string_view code);
int codeNumber(std::string_view code);

// The day's kinds by map area, the promotions [1]..[3] and whether a type-7 item 1 or 2 is held.
std::vector<int> dayCustomerKinds(int area, const std::array<int, 4>& promotions, bool holdsFinestPieces);
// Ticks of the day clock between two arrivals in that area.
int customerIntervalFor(int area);

// The door: a roll of 1..100 enters at 53 or less, 5 easier with an entrance person and 5 with a manager;
// special kinds 1..6 always enter.
bool customerEnters(int kind, int roll, bool entrance, bool manager);

// The types a wish is drawn from, given the candidates of types 1..7 ([t]): 1 always, each other held type
// once, and more 4s and 6s the more theme and period pieces are held.
std::vector<int> wishTypeList(const std::array<int, 8>& candidates);

// Whether a customer of `kind` looks for the item (type, number) at a rack; kinds without a taste never do.
bool customerPrefers(int kind, int type, int number);
// Kinds 1..5 always buy at racks; kind 6 too, at sundry racks.
bool alwaysBuys(int kind, bool sundryRack);

// What a rack decision knows of its customer and the day.
struct RackBuyer {
  int kind = 0;
  std::string wish;      // the wished clothCode, "" without an open wish
  int buyPer = 30;       // the day's base chance in percent
  int entrance = 0;      // the person at the entrance post, 0 none
  bool manager = false;  // a manager on duty
};
// The decision at a cloth rack or a sundry rack: calls orderTake(position) for the wished entry, or
// take(position) for what the customer picks, reading `rack` afresh after every call (takes shrink it).
void rackBuyDecision(bool sundryRack, const std::vector<std::string>& rack, const RackBuyer& buyer,
                     const Draw& draw, const std::function<void(int)>& orderTake,
                     const std::function<void(int)>& take);
// A mannequin of this level sells to a customer who stops at it: level 1 one time in two, 2 and up always.
bool mannequinBuys(int level, const Draw& draw);

// An ordinary take at a rack of `rackSize` entries by a customer carrying `carried` pieces of its kind:
// the position taken (from 1), or 0 for nothing. The coordinator's second piece is the rack's first entry;
// from area 11 a third cloth may follow (`areaRule` is false at sundry racks).
struct TakeAsk {
  int carried = 0, limit = 1, rackSize = 0, position = 0;
  int coordinator = 0;
  bool manager = false;
  int area = 1;
  bool areaRule = true;
};
int ordinaryTakePosition(const TakeAsk& ask, const Draw& draw);
// A made-to-order take goes ahead while the customer has room: cloth up to 3, a sundry up to the limit.
bool orderTakeAllowed(bool sundry, int carried, int limit, int rackSize);
// The premium for a wished item: type 4 x 3.5, 6 x 5, 7 x 6, others x 2, whole part.
std::int64_t orderPrice(int type, std::int64_t rackPrice);

// The packer's extra sale: an item type and number drawn for packer 1..5, or type 0 for none.
struct PackDraw {
  int type = 0, number = 0;
};
PackDraw packingExtraSale(int packer, bool manager, const Draw& draw);

// What a customer brings to the counter.
struct CheckoutGoods {
  std::vector<std::string> clothPrices, sundryPrices;
  bool pack = false;
  std::string packAmount;
  std::vector<std::string> mannequinClothPrices, mannequinSundryPrices;
  bool servedWish = false;
};
// What the counter credits: the items found, takings C (cloth), D (sundry), K (pack), experience E and the
// staff bonuses G (gold), P (passion), L (luck). With no item nothing is drawn and all stay 0.
struct CheckoutSums {
  int items = 0;
  std::int64_t cloth = 0, sundry = 0, packing = 0, exp = 0, gold = 0, passion = 0, luck = 0;
};
CheckoutSums checkoutSums(const CheckoutGoods& goods, int cashier, int manager, const Draw& draw);

}  // namespace salesfloor
