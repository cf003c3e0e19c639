/*
 * Checks the shop's tables: the rows of the tabs, the mannequin levels and the contents of the
 * packages. Rows are found by tab and row, with tabs running from 2 to 8 and rows from 1. The
 * package test prices each content through the rows of tabs 2 to 5 and compares the sum with the
 * package's own row in tab 8, so a changed price in those tabs can fail it as well.
 */
#include "data/shop.h"

#include <gtest/gtest.h>

#include "data/catalogue_words.h"

namespace {

using data::Price;
using data::PriceTyp;
using testing_support::word;

TEST(Shop, TabsHaveTheirRows) {
  const int rows[] = {3, 3, 5, 8, 9, 0, 3};
  int all = 0;
  for (int tab = 2; tab <= 8; ++tab) {
    EXPECT_EQ(data::shopRowCount(tab), rows[tab - 2]) << tab;
    all += data::shopRowCount(tab);
  }
  EXPECT_EQ(all, 31);
  EXPECT_EQ(data::shopRowCount(1), 0);
  EXPECT_EQ(data::shopRowCount(9), 0);
  EXPECT_FALSE(data::shopRow(7, 1));  // the costume draw
  EXPECT_FALSE(data::shopRow(5, 9));
}

TEST(Shop, StatedRows) {
  struct Row {
    int tab, row;
    Price price;
    data::Gold amount;
    const char *en, *enExp;
  };
  const Row rows[] = {
      {4, 4, {PriceTyp::Brooch, 300}, 30000, "30000 Gold", "30000 Purchase Gold"},
      {2, 1, {PriceTyp::Brooch, 50}, 50, "50 Passion", "50 Purchase Passion"},
      {3, 2, {PriceTyp::Brooch, 300}, 350, "350 Luck", "350 Purchase Luck"},
      {5, 1, {PriceTyp::Gold, 1000}, 1000, "Carrot", nullptr},
      {5, 4, {PriceTyp::Brooch, 30}, 12, "Double Revenue/Experience Gain", nullptr},
      {6, 2, {PriceTyp::Gold, 30000}, 1, "Open Warehouse", nullptr},
      {6, 1, {PriceTyp::Brooch, 10}, 5, "Material Box Space +5", nullptr},
      {6, 5, {PriceTyp::Gold, 100000}, 1, "Upgrade clothing mannequin", nullptr},  // a mannequin at level 0
      {8, 3, {PriceTyp::Gold, 8100}, 1, "Item packageB", nullptr},
  };
  for (const Row& r : rows) {
    const auto s = data::shopRow(r.tab, r.row);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->price, r.price) << r.en;
    EXPECT_EQ(s->amount, r.amount) << r.en;
    EXPECT_EQ(word(s->nameKey, "en"), r.en);
    if (r.enExp) {
      EXPECT_EQ(word(s->expKey, "en"), r.enExp);
    }
  }
  EXPECT_EQ(word(data::shopRow(4, 4)->expKey, "ko"), "30000 골드 구매");
  // Buying batches multiplies price and amount.
  EXPECT_EQ(3 * data::shopRow(5, 1)->price.amount, 3000);
  EXPECT_EQ(10 * data::shopRow(5, 4)->amount, 120);
}

TEST(Shop, OnlyTheWarehousesUnlockLater) {
  for (int tab = 2; tab <= 8; ++tab)
    for (int row = 1; row <= data::shopRowCount(tab); ++row)
      EXPECT_EQ(data::shopRow(tab, row)->unlockLevel, tab == 6 && (row == 2 || row == 7) ? 3 : 1)
          << tab << "," << row;
}

TEST(Shop, MannequinLevels) {
  using data::Mannequin;
  struct Row {
    Mannequin m;
    int level;
    data::Gold price;
    int next;
  };
  const Row rows[] = {
      {Mannequin::Cloth, 1, 100, 2},  {Mannequin::Cloth, 4, 150, 5},  {Mannequin::Cloth, 6, 250, 7},
      {Mannequin::Cloth, 7, 250, 0},  {Mannequin::Sundry, 1, 50, 2},  {Mannequin::Sundry, 4, 100, 6},
      {Mannequin::Sundry, 5, 150, 0}, {Mannequin::Sundry, 6, 150, 7}, {Mannequin::Sundry, 7, 150, 0}};
  for (const Row& r : rows) {
    const auto l = data::mannequinLevelRow(r.m, r.level);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->price, (Price{PriceTyp::Brooch, r.price})) << r.level;
    // The next level is data and not level + 1: Sundry goes from 4 to 6, and its level 5 has no
    // successor. 0 marks the end of a path.
    EXPECT_EQ(l->nextLevel, r.next) << r.level;
    // A row carries a description exactly when there is a further level to go to.
    EXPECT_EQ(l->expKey.empty(), r.next == 0) << r.level;
  }
  EXPECT_EQ(data::mannequinLevelRow(Mannequin::Sundry, 2)->expKey, "shop.6.2.2.exp");
  // Level rows start at 1; the step up from level 0 is sold as row 5 of tab 6 instead.
  EXPECT_FALSE(data::mannequinLevelRow(Mannequin::Cloth, 0));
  EXPECT_FALSE(data::mannequinLevelRow(Mannequin::Cloth, 8));
}

// A package costs nine tenths of its contents bought row by row.
TEST(Shop, PackagesSaveATenth) {
  auto rowPrice = [](const data::Grant& g) -> data::Gold {
    using data::RewardKind;
    if (g.item != data::ShopItem::None) {
      // The item's enum value doubles as its row number in tab 5, so reordering either one alone
      // breaks the lookup.
      const auto r = *data::shopRow(5, static_cast<int>(g.item));
      // Dividing first counts whole batches, and a remainder would be dropped: 1000 carrots are 1
      // batch at 1000 gold.
      return g.amount / r.amount * r.price.amount;
    }
    const int tab = g.currency == RewardKind::Passion ? 2 : g.currency == RewardKind::Luck ? 3 : 4;
    // A row of exactly this amount is tried first because a larger row can be cheaper by the
    // point: 350 luck costs 300 by its own row but 350 at the smallest row's rate.
    for (int row = 1; row <= data::shopRowCount(tab); ++row)
      if (data::shopRow(tab, row)->amount == g.amount) return data::shopRow(tab, row)->price.amount;
    // Passion and luck sell at a brooch a point in their smallest row.
    return g.amount * data::shopRow(tab, 1)->price.amount / data::shopRow(tab, 1)->amount;
  };
  for (int row = 1; row <= 3; ++row) {
    const auto contents = data::shopPackageContents(row);
    ASSERT_EQ(contents.size(), 3u);
    data::Gold whole = 0;
    for (const auto& g : contents) whole += rowPrice(g);
    // Multiplying both sides avoids a rounded division: for row 3, 8100 * 10 equals 9000 * 9.
    EXPECT_EQ(data::shopRow(8, row)->price.amount * 10, whole * 9) << row;
  }
  EXPECT_EQ(data::shopPackageContents(3)[0], data::grantOf(data::ShopItem::Carrot, 1000));
  EXPECT_TRUE(data::shopPackageContents(4).empty());
}

}  // namespace
