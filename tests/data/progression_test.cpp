// Areas, adverts, materials and the limits that follow the area or the store size.
#include <gtest/gtest.h>

#include "data/adverts.h"
#include "data/areas.h"
#include "data/limits.h"
#include "data/materials.h"

namespace {

using data::Price;
using data::PriceTyp;

TEST(Areas, MovesNeedTheirLevelAndPrice) {
  struct Row {
    int area, level;
    Price cost;
  };
  const Row rows[] = {{1, 0, {PriceTyp::Free, 0}},        {2, 4, {PriceTyp::Gold, 30000}},
                      {9, 39, {PriceTyp::Gold, 2000000}}, {10, 50, {PriceTyp::Gold, 5000000}},
                      {11, 55, {PriceTyp::Brooch, 100}},  {12, 60, {PriceTyp::Gold, 10000000}},
                      {17, 85, {PriceTyp::Brooch, 400}},  {18, 90, {PriceTyp::Gold, 200000000}}};
  for (const Row& r : rows) {
    const auto a = data::areaRow(r.area);
    ASSERT_TRUE(a) << r.area;
    EXPECT_EQ(a->moveableLevel, r.level) << r.area;
    EXPECT_EQ(a->movingCost, r.cost) << r.area;
    EXPECT_EQ(a->nameKey, "area." + std::to_string(r.area) + ".name");
  }
  // Levels rise by 5 from 4 up to area 9 and from 50 on; the odd areas from 11 take brooches.
  for (int area = 2; area <= 18; ++area) {
    // Area 1 is left out because it is free at level 0, whereas the formula would give 4 - 5 = -1
    // and a gold price.
    const auto a = *data::areaRow(area);
    // The two runs do not join: area 9 gives 4 + 5 * 7 = 39 and area 10 starts afresh at 50, a gap
    // of 11.
    EXPECT_EQ(a.moveableLevel, area <= 9 ? 4 + 5 * (area - 2) : 50 + 5 * (area - 10)) << area;
    // Area 9 is odd too but still costs gold, as brooches begin at 11.
    EXPECT_EQ(a.movingCost.typ, area >= 11 && area % 2 == 1 ? PriceTyp::Brooch : PriceTyp::Gold) << area;
  }
  EXPECT_FALSE(data::areaRow(0));
  EXPECT_FALSE(data::areaRow(19));
}

TEST(Adverts, ThreeLengths) {
  const std::pair<int, int> rows[] = {{24, 2}, {72, 5}, {168, 10}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(data::advertRow(k)->hours, rows[k - 1].first);
    EXPECT_EQ(data::advertRow(k)->brooches, rows[k - 1].second);
  }
  EXPECT_FALSE(data::advertRow(0));
  EXPECT_FALSE(data::advertRow(4));
}

TEST(Materials, CodesNamesAndUnitPrices) {
  data::Gold all = 0;
  for (int k = 1; k <= data::currentMaterialKindNum; ++k) {
    const auto m = data::materialRow(k);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->code, "m" + std::to_string(k));
    EXPECT_EQ(data::materialKindOf(m->code), k);
    all += m->unitPrice;
  }
  EXPECT_EQ(all, 100);
  // Only the free space is paid for: 163 pieces at 20 each.
  EXPECT_EQ(data::materialRow(7)->unitPrice * (200 - 37), 3260);  // filling Petal in a box of 200
  EXPECT_EQ(data::materialRow(8)->unitPrice, 1);
  EXPECT_FALSE(data::materialRow(15));
  // A code has one accepted spelling: a leading zero, a trailing letter or a number past the last
  // kind must fail, or two codes could name one material.
  for (const char* bad : {"", "m", "m0", "m01", "m15", "x1", "m1a", "1"})
    EXPECT_FALSE(data::materialKindOf(bad)) << bad;
}

TEST(Limits, ClothRacksGrowWithTheArea) {
  const std::pair<int, int> rows[] = {{1, 6}, {12, 6}, {13, 7}, {14, 7}, {15, 8}, {16, 8}, {17, 9}, {18, 9}};
  // Areas 1 and 12 both give 6; from 13 on each pair of areas adds one, so 17 and 18 give 9.
  for (const auto& [area, items] : rows) EXPECT_EQ(data::currentClothRackMaxNum(area), items) << area;
}

TEST(Limits, StoreSizesSetRacksAndTiles) {
  struct Row {
    int size, clothRacks, sundryRacks, tiles, panels;
  };
  const Row rows[] = {
      {1, 2, 1, 36, 12}, {2, 3, 1, 49, 14}, {3, 3, 2, 64, 16}, {0, 0, 0, 0, 0}, {4, 0, 0, 0, 0}};
  // The stated tile counts are squares of size + 5 and the panels twice that side: size 2 gives 7
  // * 7 = 49 tiles and 2 * 7 = 14 panels. Sizes 0 and 4 must give 0 for every count.
  for (const Row& r : rows) {
    EXPECT_EQ(data::storeClothRackCount(r.size), r.clothRacks) << r.size;
    EXPECT_EQ(data::storeSundryRackCount(r.size), r.sundryRacks) << r.size;
    EXPECT_EQ(data::storeFloorTileCount(r.size), r.tiles) << r.size;
    EXPECT_EQ(data::storeWallpaperPanelCount(r.size), r.panels) << r.size;
  }
  EXPECT_EQ(data::currentSalesStoreTimerMaxCount + data::extendedHoursExtraTicks, 390);
}

TEST(Limits, MysteryHouseEntryPrices) {
  const data::Gold prices[] = {0, 10, 30, 30, 10000, 30, 0};
  // Modes 1 to 5 each have a price; 0 and 6 lie just outside and must give 0.
  for (int mode = 0; mode <= 6; ++mode) EXPECT_EQ(data::mysteryHouseTryPrice(mode), prices[mode]) << mode;
}

}  // namespace
