/*
 * Keeps the unlock levels in fixed arrays and hands them out by list or by research category.
 */
#include "data/unlocks.h"

namespace data {

namespace {

constexpr int visiting[] = {2};
constexpr int firstWarehouse[] = {3};
constexpr int areaMoves[] = {4, 9, 14, 19, 24, 29, 34, 39};
constexpr int storeDesigns[] = {2, 3, 5, 7, 8};
constexpr int staff[] = {2, 3, 4, 5, 6, 8, 9, 11, 13, 14, 21, 23, 30, 10, 12, 20, 35, 40};
constexpr int research[] = {6, 12, 18, 24, 34, 44, 54};
constexpr int mannequins[] = {4};

}  // namespace

// The span points into the arrays above, which have static storage, so it stays valid after the
// return.
std::span<const int> possibleActionUnlockLevel(int list) {
  constexpr std::span<const int> lists[unlockListCount] = {visiting, firstWarehouse, areaMoves, storeDesigns,
                                                           staff,    research,       mannequins};
  return list >= 1 && list <= unlockListCount ? lists[list - 1] : std::span<const int>();
}

// Category 2 reads research[0], level 6, and category 8 reads research[6], level 54.
int researchCategoryUnlockLevel(int category) {
  if (category < 2 || category > static_cast<int>(std::size(research)) + 1) return 0;
  return research[category - 2];
}

}  // namespace data
