// The visitor collection and the fashion magazine.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/magazine.h"
#include "data/visitors.h"

namespace {

using data::MagazineCode;

// Collects the figure behind each entry in a set, where a repeated figure would vanish. Reaching
// 47 therefore needs 47 different figures.
TEST(Visitors, EntriesStandForTheirFigures) {
  std::set<int> kinds;
  for (int v = 1; v <= data::visitorCount; ++v) kinds.insert(data::visitorRow(v)->customerKind);
  EXPECT_EQ(kinds.size(), 47u);
  EXPECT_FALSE(kinds.contains(6));  // special customer 6 has no entry
  // Pairs of entry and figure. The two numberings don't run in step: entry 3 stands for figure 1
  // and entry 5 for figure 3.
  const std::pair<int, int> rows[] = {{1, 4},    {2, 5},    {3, 1},    {5, 3},    {6, 101},  {11, 503},
                                      {12, 104}, {13, 504}, {20, 108}, {21, 508}, {46, 121}, {47, 521}};
  for (const auto& [entry, kind] : rows) EXPECT_EQ(data::visitorRow(entry)->customerKind, kind) << entry;
  EXPECT_EQ(data::visitorRow(20)->wishKey, "visitor.20.wish");
  EXPECT_FALSE(data::visitorRow(0));
  EXPECT_FALSE(data::visitorRow(48));
}

// The counts are running totals: 13 in area 1 and two more for each further area. Area 4 gives 13
// + 3 * 2 = 19, and area 18 gives 13 + 17 * 2 = 47, the whole collection.
TEST(Visitors, EachAreaOpensItsPair) {
  EXPECT_EQ(data::visitorOpenCount(1), 13);
  EXPECT_EQ(data::visitorOpenCount(4), 19);
  EXPECT_EQ(data::visitorOpenCount(5), 21);  // entries 20 and 21 open on moving to area 5
  EXPECT_EQ(data::visitorOpenCount(18), 47);
}

TEST(Magazine, CodesAndPrices) {
  std::map<MagazineCode, int> counts;
  for (int p = 1; p <= data::magazinePageCount; ++p)
    for (int i = 1; i <= data::magazinePageItemCount; ++i) {
      const auto item = *data::magazineItem(p, i);
      ++counts[item.code];
      // Holds in both directions: an item for sale has a price above 0, and any other item has
      // none.
      EXPECT_EQ(item.price > 0, data::isMagazineSale(item.code));
    }
  EXPECT_EQ(counts[MagazineCode::Brooch], 10);
  EXPECT_EQ(counts[MagazineCode::Passion], 8);
  EXPECT_EQ(counts[MagazineCode::Luck], 8);
  EXPECT_EQ(counts[MagazineCode::Gold], 8);
  EXPECT_EQ(counts[MagazineCode::ShopPoint], 16);
  // Code 6 occurs twice and codes 7 to 10 once each. With these, the expected counts add up to
  // 112, which is 8 pages of 14 items, leaving no room for an item under another code.
  for (int code = 6; code <= 10; ++code) EXPECT_EQ(counts[MagazineCode(code)], code == 6 ? 2 : 1) << code;
  EXPECT_EQ(counts[MagazineCode::MysteryHouse], 42);
  EXPECT_EQ(counts[MagazineCode::ExpressDelivery], 14);

  EXPECT_EQ(data::magazineItem(1, 12)->code, MagazineCode::Atelier);
  EXPECT_EQ(data::magazineItem(1, 13)->code, MagazineCode::OverseasDelivery);
  EXPECT_EQ(data::magazineItem(3, 8)->price, 2000);
  EXPECT_EQ(data::magazineItem(7, 13)->price, 10);
  EXPECT_EQ(data::magazineItem(2, 1)->price, 100);
  EXPECT_EQ(data::magazineCurrency(MagazineCode::Luck), data::RewardKind::Luck);
  EXPECT_EQ(data::magazineCurrency(MagazineCode::Checkout), data::RewardKind::None);
  EXPECT_EQ(data::magazineFindOdds(MagazineCode::OverseasDelivery), 200);
  EXPECT_EQ(data::magazineFindOdds(MagazineCode::ExpressDelivery), 10);
  EXPECT_EQ(data::magazineItem(8, 14)->nameKey, "magazine.8.14");
  // Pages end at 8 and items at 14, so one step past either must give no item.
  EXPECT_FALSE(data::magazineItem(9, 1));
  EXPECT_FALSE(data::magazineItem(1, 15));
}

}  // namespace
