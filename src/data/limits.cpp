/*
 * Turns an area number, store size or entry mode into a capacity, count or price, with a defined
 * result for any int.
 */
#include "data/limits.h"

#include <array>

namespace data {

namespace {

// A value by store size 1..3, and 0 for any other size.
int bySize(const std::array<int, 3>& values, int size) {
  return size >= 1 && size <= 3 ? values[size - 1] : 0;
}

}  // namespace

// Thresholds run from the highest down: area 16 fails the first test and gets 8. In ascending
// order, area 17 would stop at 13 and get 7.
int currentClothRackMaxNum(int mapAreaNum) {
  if (mapAreaNum >= 17) return 9;
  if (mapAreaNum >= 15) return 8;
  if (mapAreaNum >= 13) return 7;
  return 6;
}

int storeClothRackCount(int storeSize) {
  return bySize({2, 3, 3}, storeSize);
}
int storeSundryRackCount(int storeSize) {
  return bySize({1, 1, 2}, storeSize);
}
int storeFloorTileCount(int storeSize) {
  return bySize({36, 49, 64}, storeSize);
}
int storeWallpaperPanelCount(int storeSize) {
  return bySize({12, 14, 16}, storeSize);
}

Gold mysteryHouseTryPrice(int mode) {
  constexpr std::array<Gold, 5> prices = {10, 30, 30, 10000, 30};
  return mode >= 1 && mode <= 5 ? prices[mode - 1] : 0;
}

}  // namespace data
