/*
 * Maps staff numbers, item types and prices to plain numbers, keeping no state between calls;
 * chance enters through the Draw argument alone.
 */
#include "atelier/production_rules.h"

#include <array>
#include <cmath>

#include "data/staff.h"

namespace atelier {

int makeSpeedOf(int staffNum) {
  if (staffNum < 0 || staffNum >= static_cast<int>(std::size(data::clothMakeSpeedInfoArray))) return 0;
  return data::clothMakeSpeedInfoArray[staffNum];
}

int stepTicks(int staffNum, bool cheering, bool potion) {
  return makeSpeedOf(staffNum) - (cheering ? 1 : 0) - (potion ? 1 : 0);
}

int staffFitBonus(int staffNum, int type) {
  return staffNum >= 2 && staffNum <= 5 && type == staffNum - 1 ? 10 : 0;
}

namespace {

struct CheeringRow {
  int type;       // the item type this cheering staff favours
  int low, high;  // the amount for each cheering staff held
};
// clang-format off
constexpr std::array<CheeringRow, 5> cheeringRows{{
    // cheering staff 1 .. 5
    {1, 30, 50},
    {2, 40, 60},
    {3, 50, 70},
    {4, 60, 80},
    {6, 80, 100},
}};
// clang-format on

}  // namespace

// The first draw is spent before the type is compared, so a mismatch still uses up one number,
// which matters when the Draw repeats a sequence. For cheering staff 2 on type 2, draw(10) = 4
// gives chance 5, draw(21) = 20 gives 60, and three held add 180.
std::int64_t cheeringPriceBonus(int cheeringNum, int heldCount, int type, const Draw& draw) {
  if (cheeringNum < 1 || cheeringNum > static_cast<int>(cheeringRows.size())) return 0;
  const int chance = draw(10) + 1;
  const CheeringRow& row = cheeringRows[static_cast<std::size_t>(cheeringNum - 1)];
  if (chance > 5 || row.type != type) return 0;
  const int amount = row.low + draw(row.high - row.low + 1);
  return static_cast<std::int64_t>(amount) * heldCount;
}

// Without a sale price the 20 is flat and `gathered` is not added. A sale price of 33 with 10
// gathered gives 59.4, cut to 59, then 69.
std::int64_t finishedPrice(std::optional<std::int64_t> salePrice, std::int64_t gathered) {
  if (!salePrice) return 20;
  return static_cast<std::int64_t>(std::floor(static_cast<double>(*salePrice) * 1.8)) + gathered;
}

bool rackHasRoom(int slotsPerRack, int racksOwned, int hanging, int underWay) {
  return hanging + underWay < slotsPerRack * racksOwned;
}

}  // namespace atelier
