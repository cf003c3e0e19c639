/*
 * Checks the customers' decisions as plain functions, from the day's pool of kinds through door,
 * racks and packing stand to the sums at the counter, without building a floor or stage. Most
 * tests walk a table of rows that sit on both sides of a limit. Where a rule needs chance, a Dice
 * feeds it scripted rolls in the order it asks for them, so a row fixes the order and number of
 * draws as well as the result: one draw too many fails inside Dice, and a leftover one fails when
 * the row checks that the queue is empty.
 */
#include "floor/customers_rules.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace salesfloor;

// Hands out the given values of floor(random x n) in turn; runs dry as a failure.
struct Dice {
  explicit Dice(std::deque<int> v) : values(std::move(v)) {}
  // The returned function keeps a pointer to this object, so the Dice must outlive it. Functions
  // taken from one Dice share its queue, and repeated calls to draw() simply continue the same
  // sequence.
  Draw draw() {
    return [this](int n) {
      EXPECT_FALSE(values.empty()) << "one draw too many";
      // The expectation above records a failure but does not stop the test, so this return is
      // needed: front() on an empty deque is undefined.
      if (values.empty()) return 0;
      const int v = values.front();
      values.pop_front();
      // A scripted value must be one that a real roll of 0 to n-1 could give, so a rule asking for
      // too small a range fails here.
      EXPECT_LT(v, n);
      return v;
    };
  }
  std::deque<int> values;
};

TEST(CustomersRules, DayPoolByAreaPromotionsAndFinestPieces) {
  struct Row {
    int area;
    std::array<int, 4> promotions;
    bool finest;
    std::size_t kinds;
    int interval;
  };
  // Area 10 without promotions counts 16: seven kinds, their seven twins numbered 400 higher, and
  // the regulars 4 and 5.
  const Row rows[] = {
      {1, {0, 0, 0, 0}, false, 10, 16}, {4, {0, 0, 0, 0}, false, 16, 13}, {9, {0, 1, 0, 1}, true, 29, 8},
      {10, {0, 0, 0, 0}, false, 16, 8}, {18, {0, 1, 1, 1}, false, 31, 8},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.area);
    const auto kinds = dayCustomerKinds(r.area, r.promotions, r.finest);
    EXPECT_EQ(kinds.size(), r.kinds);
    EXPECT_EQ(customerIntervalFor(r.area), r.interval);
  }
  // Area 10: 101..104 and 111..113, then their twins, then the regulars.
  EXPECT_EQ(dayCustomerKinds(10, {}, false),
            (std::vector<int>{101, 102, 103, 104, 111, 112, 113, 501, 502, 503, 504, 511, 512, 513, 4, 5}));
  // Order matters as well as content: kind 6 comes at the very end of the list.
  EXPECT_EQ(dayCustomerKinds(1, {0, 0, 1, 0}, true).back(), 6);
}

TEST(CustomersRules, TheDoor) {
  struct Row {
    int kind, roll;
    bool entrance, manager, enters;
  };
  // A roll below the limit enters. The limit is 54 for kind 101, and entrance and manager add 5
  // each: 53 enters and 54 does not, 58 enters with the entrance, and 63 enters with both while 64
  // stays out. Kinds 1 and 6 come in whatever the roll.
  const Row rows[] = {
      {101, 53, false, false, true}, {101, 54, false, false, false}, {101, 58, true, false, true},
      {101, 59, false, true, false}, {101, 63, true, true, true},    {101, 64, true, true, false},
      {6, 100, false, false, true},  {1, 99, false, false, true},    {7, 99, false, false, false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(customerEnters(r.kind, r.roll, r.entrance, r.manager), r.enters) << r.kind << " " << r.roll;
}

TEST(CustomersRules, WishTypesGrowWithThemeAndPeriodPieces) {
  struct Row {
    std::array<int, 8> counts;
    std::vector<int> types;
  };
  // counts is indexed by type, and a type with a count above zero is listed once, in type order.
  // Extra 4s follow, one for each further 20 pieces begun, then extra 6s, one for each further 10.
  // So 20 and 10 add nothing, 21 and 11 add one each, 60 and 30 add two, and 81 and 41 add four.
  const Row rows[] = {
      {{0, 33, 0, 0, 0, 0, 0, 0}, {1}},
      {{0, 33, 1, 0, 20, 0, 10, 2}, {1, 2, 4, 6, 7}},
      {{0, 33, 0, 0, 21, 0, 11, 0}, {1, 4, 6, 4, 6}},
      {{0, 33, 0, 0, 81, 0, 41, 0}, {1, 4, 6, 4, 4, 4, 4, 6, 6, 6, 6}},
      {{0, 33, 0, 5, 60, 0, 30, 0}, {1, 3, 4, 6, 4, 4, 6, 6}},
  };
  for (const Row& r : rows) EXPECT_EQ(wishTypeList(r.counts), r.types);
}

TEST(CustomersRules, TastesAtTheRacks) {
  struct Row {
    int kind, type, number;
    bool prefers;
  };
  // A twin shares the taste of its kind, as 501 does with 101. For type 2 the number can decide
  // too: 121 likes number 54 but not 51.
  const Row rows[] = {
      {101, 3, 1, true},  {501, 3, 9, true},   {101, 4, 1, false}, {103, 4, 50, true}, {104, 2, 3, true},
      {504, 2, 4, false}, {105, 2, 4, true},   {105, 3, 1, false}, {106, 2, 9, true},  {106, 3, 2, true},
      {107, 4, 1, true},  {107, 3, 1, false},  {112, 4, 7, true},  {112, 6, 7, false}, {113, 6, 7, true},
      {121, 2, 54, true}, {121, 2, 51, false}, {4, 3, 1, false},   {6, 1, 1, false},   {122, 3, 1, false},
  };
  for (const Row& r : rows) EXPECT_EQ(customerPrefers(r.kind, r.type, r.number), r.prefers) << r.kind;
  EXPECT_TRUE(alwaysBuys(5, false));
  // Kind 6 is certain to buy only at sundry racks; at cloth racks it depends on the draw, as the
  // rack rows below also show.
  EXPECT_FALSE(alwaysBuys(6, false));
  EXPECT_TRUE(alwaysBuys(6, true));
}

// A rack decision over a rack whose takes really remove what they take (unless `full`).
struct Decision {
  std::vector<std::string> calls;
  // The rack is taken by value so that the takes can shrink it without touching the table's row.
  // The rule looks at this same shrinking rack while it runs, which the sweep rows depend on. An
  // order is only noted and removes nothing.
  void run(bool sundry, std::vector<std::string> rack, const RackBuyer& b, std::deque<int> draws,
           bool full = false) {
    Dice dice(std::move(draws));
    rackBuyDecision(
        sundry, rack, b, dice.draw(), [&](int p) { calls.push_back("order " + std::to_string(p)); },
        [&](int p) {
          calls.push_back("take " + std::to_string(p));
          // Positions count from 1, hence the minus one. Skipping the erase with `full` imitates a
          // customer who is refused the piece.
          if (!full) rack.erase(rack.begin() + p - 1);
        });
    EXPECT_TRUE(dice.values.empty()) << "draws left";
  }
};

TEST(CustomersRules, RackDecisions) {
  struct Row {
    const char* what;
    bool sundry;
    std::vector<std::string> rack;
    RackBuyer buyer;
    std::deque<int> draws;  // floor(random x 100)
    std::vector<std::string> calls;
    bool full = false;
  };
  const std::vector<std::string> mixed{"31", "11", "32"};
  // Pieces are written as the type digit followed by the number, so 412 is type 4, number 12. A
  // wish on the rack is ordered at its first match without a draw. Otherwise one roll is spent
  // even when taste or kind already settles the purchase, hence the 99s. Only when that fails does
  // the entrance get a second roll. Its sweep moves on one position after each take while the rest
  // move up: from 21, 22, 23, 24 it takes 21, then 23 at position 2, and ends because two pieces
  // remain.
  const Row rows[] = {
      {"empty rack", false, {}, {101, "", 30}, {}, {}},
      {"the wish is on the rack", false, {"11", "412", "412"}, {101, "412", 30}, {}, {"order 2"}},
      {"a served wish never matches", false, {"11"}, {7, "", 30}, {29}, {"take 1"}},
      {"taste: the last trend piece", false, mixed, {101, "", 30}, {99}, {"take 3"}},
      {"no taste, draw passes: last", false, mixed, {502, "", 35}, {34}, {"take 3"}},
      {"no taste, draw fails", false, {"11"}, {502, "", 35}, {35}, {}},
      {"regular always buys", false, {"11", "21"}, {4, "", 30}, {99}, {"take 2"}},
      {"kind 6 draws at cloth racks", false, {"11"}, {6, "", 30}, {30}, {}},
      {"kind 6 buys at sundry racks", true, {"13"}, {6, "", 30}, {99}, {"take 1"}},
      {"entrance 1, manager: first basic",
       false,
       {"24", "11", "12"},
       {104, "", 35, 1, true},
       {50, 59},
       {"take 2"}},
      {"entrance 1, second draw fails", false, {"24", "11"}, {104, "", 35, 1, true}, {50, 60}, {}},
      {"entrance 5 sweeps the rack",
       false,
       {"21", "22", "23", "24"},
       {502, "", 30, 5, false},
       {50, 34},
       {"take 1", "take 2"}},
      {"entrance 5, nothing given",
       false,
       {"21", "22"},
       {502, "", 30, 5, false},
       {50, 34},
       {"take 1", "take 2"},
       true},
      {"sundry, entrance 1 skips the moved-up",
       true,
       {"13", "16", "26"},
       {502, "", 30, 1, false},
       {50, 49},
       {"take 1"}},
      {"sundry, no manager bonus", true, {"13"}, {502, "", 30, 1, true}, {50, 50}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Decision d;
    d.run(r.sundry, r.rack, r.buyer, r.draws, r.full);
    EXPECT_EQ(d.calls, r.calls);
  }
}

TEST(CustomersRules, MannequinsSellByLevel) {
  // Only level 1 rolls: 1 sells and 0 does not. Levels 0 and 2 are settled without a draw, so two
  // values serve four calls.
  Dice dice({1, 0});
  EXPECT_FALSE(mannequinBuys(0, dice.draw()));
  EXPECT_TRUE(mannequinBuys(1, dice.draw()));
  EXPECT_FALSE(mannequinBuys(1, dice.draw()));
  EXPECT_TRUE(mannequinBuys(2, dice.draw()));
  EXPECT_TRUE(dice.values.empty());
}

TEST(CustomersRules, OrdinaryTakes) {
  struct Row {
    const char* what;
    TakeAsk ask;
    std::deque<int> draws;
    int taken;
  };
  // The first piece uses the passed position without a roll. A second one always rolls, even
  // without a coordinator, and then yields entry 1, not the passed position: coordinator 1
  // succeeds below 60, or below 65 with a manager. A third needs cloth and area 11 or higher, and
  // rolls nothing.
  const Row rows[] = {
      {"first piece at the passed position", {0, 1, 3, 2, 0, false, 1, true}, {}, 2},
      {"second piece without coordinator", {1, 1, 3, 2, 0, false, 11, true}, {0}, 0},
      {"coordinator 1 gives the first entry", {1, 1, 3, 3, 1, false, 1, true}, {59}, 1},
      {"coordinator 1 misses", {1, 1, 3, 3, 1, false, 1, true}, {60}, 0},
      {"a manager helps the coordinator", {1, 1, 3, 3, 1, true, 1, true}, {64}, 1},
      {"third cloth from area 11", {2, 1, 3, 2, 0, false, 11, true}, {}, 2},
      {"no third cloth in area 10", {2, 1, 3, 2, 0, false, 10, true}, {}, 0},
      {"no third sundry", {2, 1, 3, 2, 0, false, 11, false}, {}, 0},
      {"never a fourth", {3, 1, 3, 2, 0, false, 18, true}, {}, 0},
      {"empty rack", {0, 1, 0, 1, 0, false, 1, true}, {}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Dice dice(r.draws);
    EXPECT_EQ(ordinaryTakePosition(r.ask, dice.draw()), r.taken);
    EXPECT_TRUE(dice.values.empty());
  }
  // With false a count of 2 still passes and 3 does not; with true the limit is one lower. A zero
  // in the last place refuses even a count of 0.
  EXPECT_TRUE(orderTakeAllowed(false, 2, 1, 1));
  EXPECT_FALSE(orderTakeAllowed(false, 3, 1, 1));
  EXPECT_TRUE(orderTakeAllowed(true, 1, 1, 1));
  EXPECT_FALSE(orderTakeAllowed(true, 2, 1, 1));
  EXPECT_FALSE(orderTakeAllowed(true, 0, 1, 0));
}

TEST(CustomersRules, MadeToOrderPremium) {
  // Each row pairs type and price with the expected result; the 0 before the result is never read.
  // Type 1 doubles the price, 4 takes it 3.5 times, 6 five times and 7 six times, rounded down:
  // 251 x 3.5 = 878.5 gives 878.
  const std::pair<int, std::int64_t> rows[][2] = {{{4, 251}, {0, 878}},
                                                  {{1, 125}, {0, 250}},
                                                  {{6, 150}, {0, 750}},
                                                  {{7, 101}, {0, 606}},
                                                  {{3, 0}, {0, 0}}};
  for (const auto& r : rows) EXPECT_EQ(orderPrice(r[0].first, r[0].second), r[1].second) << r[0].first;
}

TEST(CustomersRules, PackersExtraSale) {
  struct Row {
    const char* what;
    int packer;
    bool manager;
    std::deque<int> draws;  // A, B, then the item
    int type, number;
  };
  // A and B are both rolled whichever packer works, but packer 2 heeds only A (below 50) and
  // packer 5 only B (below 70); a manager adds 5 to either limit. The item is rolled only after a
  // hit, and its number is the roll plus one, so 9 gives number 10.
  const Row rows[] = {
      {"packer 2 hits A", 2, false, {49, 0, 9}, 2, 10},
      {"packer 2 misses A", 2, false, {50, 0}, 0, 0},
      {"packer 2 with a manager", 2, true, {54, 99, 0}, 2, 1},
      {"packer 5 hits B", 5, false, {99, 69, 89}, 6, 90},
      {"packer 5 with a manager", 5, true, {99, 74, 0}, 6, 1},
      {"packer 5 misses B: no sale", 5, false, {0, 70}, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Dice dice(r.draws);
    const PackDraw d = packingExtraSale(r.packer, r.manager, dice.draw());
    EXPECT_EQ(d.type, r.type);
    EXPECT_EQ(d.number, r.number);
    EXPECT_TRUE(dice.values.empty());
  }
}

TEST(CustomersRules, CheckoutArithmetic) {
  struct Row {
    const char* what;
    CheckoutGoods goods;
    int cashier, manager;
    std::deque<int> draws;
    CheckoutSums sums;
  };
  // Experience is a tenth of the whole sum, rounded down but at least 1 once there is an item: 19
  // gives 1, 19 and 1 give 2. Text that is no number counts as an item worth 0. The cashier rolls
  // before the manager, and an empty sale rolls nothing. Rolls start at 0, so a 10 is the "11" of
  // the row names. For cashier 3 the limit of 10 grows by 5 for a served wish and 5 for a manager,
  // so 19 still hits.
  const Row rows[] = {
      {"one cloth", {{"120"}, {}, false, "", {}, {}, false}, 0, 0, {}, {1, 120, 0, 0, 12, 0, 0, 0}},
      {"worth 7", {{"7"}, {}, false, "", {}, {}, false}, 1, 0, {}, {1, 7, 0, 0, 1, 0, 0, 0}},
      {"worth 19", {{"19"}, {}, false, "", {}, {}, false}, 0, 0, {}, {1, 19, 0, 0, 1, 0, 0, 0}},
      {"worth 19 and 20", {{"19"}, {"1"}, false, "", {}, {}, false}, 0, 0, {}, {2, 19, 1, 0, 2, 0, 0, 0}},
      {"nothing at all", {}, 2, 1, {}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"mannequin only", {{}, {}, false, "", {"300"}, {"x"}, false}, 0, 0, {}, {2, 300, 0, 0, 30, 0, 0, 0}},
      {"pack of 0 pays", {{}, {}, true, "0", {}, {}, false}, 0, 0, {}, {1, 0, 0, 0, 1, 0, 0, 0}},
      {"pack of 120", {{}, {}, true, "120", {}, {}, false}, 0, 0, {}, {1, 0, 0, 120, 12, 0, 0, 0}},
      {"cashier 2 hits",
       {{"100"}, {}, false, "", {}, {}, false},
       2,
       0,
       {29, 20},
       {1, 100, 0, 0, 10, 30, 0, 0}},
      {"cashier 2 misses", {{"100"}, {}, false, "", {}, {}, false}, 2, 0, {30}, {1, 100, 0, 0, 10, 0, 0, 0}},
      {"cashier 3, manager, served wish: 20",
       {{"100"}, {}, false, "", {}, {}, true},
       3,
       1,
       {19, 0, 99},
       {1, 100, 0, 0, 10, 30, 5, 0}},
      {"cashier 4 misses at 11",
       {{"100"}, {}, false, "", {}, {}, false},
       4,
       0,
       {10},
       {1, 100, 0, 0, 10, 0, 0, 0}},
      {"cashier 4, served wish: 15",
       {{"100"}, {}, false, "", {}, {}, true},
       4,
       0,
       {14},
       {1, 100, 0, 0, 10, 0, 0, 5}},
      {"cashier 3 alone misses at 11",
       {{"100"}, {}, false, "", {}, {}, false},
       3,
       0,
       {10},
       {1, 100, 0, 0, 10, 0, 0, 0}},
      {"manager 1, no lucky roll",
       {{"50"}, {}, false, "", {}, {}, false},
       0,
       1,
       {0, 10},
       {1, 50, 0, 0, 5, 30, 0, 0}},
      {"manager 2 alone", {{"50"}, {}, false, "", {}, {}, false}, 0, 2, {20, 9}, {1, 50, 0, 0, 5, 50, 0, 10}},
      {"manager 1 alone", {{"50"}, {}, false, "", {}, {}, false}, 0, 1, {0, 9}, {1, 50, 0, 0, 5, 30, 10, 0}},
      {"texts that are no numbers",
       {{"abc", ""}, {}, true, "1x", {}, {}, false},
       0,
       0,
       {},
       {3, 0, 0, 0, 1, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Dice dice(r.draws);
    const CheckoutSums s = checkoutSums(r.goods, r.cashier, r.manager, dice.draw());
    EXPECT_EQ(s.items, r.sums.items);
    EXPECT_EQ(s.cloth, r.sums.cloth);
    EXPECT_EQ(s.sundry, r.sums.sundry);
    EXPECT_EQ(s.packing, r.sums.packing);
    EXPECT_EQ(s.exp, r.sums.exp);
    EXPECT_EQ(s.gold, r.sums.gold);
    EXPECT_EQ(s.passion, r.sums.passion);
    EXPECT_EQ(s.luck, r.sums.luck);
    EXPECT_TRUE(dice.values.empty());
  }
}

}  // namespace
