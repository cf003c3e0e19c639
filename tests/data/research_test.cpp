/*
 * Checks that the research categories, read one after another, list the research costumes without
 * a gap. The first test walks categories and items in order and matches each row with a running
 * costume number; the second states single needs, name keys and the unlock levels of the
 * categories.
 */
#include "data/research.h"

#include <gtest/gtest.h>

#include "data/unlocks.h"

namespace {

TEST(Research, CategoriesAreTheResearchCostumesInOrder) {
  const int items[] = {5, 5, 5, 5, 4, 5, 5, 5};
  int next = 1;
  for (int c = 1; c <= 8; ++c) {
    ASSERT_EQ(data::researchItemCount(c), items[c - 1]);
    for (int i = 1; i <= items[c - 1]; ++i) {
      const auto r = *data::researchRow(c, i);
      EXPECT_EQ(r.clothNumber, next++);
      EXPECT_EQ(r.needLuck, r.needPassion);
      EXPECT_EQ(r.needPassion % 100, 0);
      EXPECT_EQ(r.actionNum, 1);
    }
  }
  // Seven categories of 5 and one of 4 make 39 costumes, so the counter ends at 40.
  EXPECT_EQ(next, 40);
  EXPECT_FALSE(data::researchRow(5, 5));
  EXPECT_FALSE(data::researchRow(9, 1));
  EXPECT_EQ(data::researchItemCount(0), 0);
}

TEST(Research, StatedNeedsNamesAndLocks) {
  const auto item15 = *data::researchRow(3, 5);
  EXPECT_EQ(item15.clothNumber, 15);
  EXPECT_EQ(item15.needPassion, 300);
  EXPECT_EQ(data::researchRow(1, 1)->needPassion, 300);
  EXPECT_EQ(data::researchRow(8, 5)->needPassion, 2500);
  EXPECT_EQ(data::researchRow(5, 4)->needPassion, 2100);
  EXPECT_EQ(data::researchRow(1, 1)->nameKey, "item.3.1");
  // The key carries the running number, not category and item: five categories hold 24 costumes,
  // so the sixth starts at 25.
  EXPECT_EQ(data::researchRow(6, 1)->nameKey, "research.25.name");
  EXPECT_EQ(data::researchRow(8, 1)->nameKey, "research.35.name");
  EXPECT_EQ(data::researchRow(8, 5)->nameKey, "research.39.name");
  const int levels[] = {0, 6, 12, 18, 24, 34, 44, 54};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(data::researchCategoryUnlockLevel(c), levels[c - 1]) << c;
}

}  // namespace
