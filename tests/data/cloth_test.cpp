/*
 * Checks the clothing catalogue's lookups against tables of expected values: sizes, sub-groups,
 * divisions, codes, picture names, prices and recipes. An item is a pair of type and number, both
 * counted from 1, and most lookups take that pair. Tables spell out chosen items and the edges of
 * ranges, while loops over whole types test rules that must hold throughout, such as a code or a
 * sub-group place leading back to its item. The tests share no changing state and can run in any
 * order.
 */
#include "data/cloth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using data::ClothDivision;
using data::Item;

// Built from the catalogue's own type sizes, so it is only as complete as they are; the first test
// holds it to 363 items.
std::vector<Item> allItems() {
  std::vector<Item> items;
  for (int t = 1; t <= data::currentClothdeskCategoryMaxNum; ++t)
    for (int n = 1; n <= data::clothTypeSize(t); ++n) items.push_back({t, n});
  return items;
}

// Counts each type in two ways, by division and by sub-group, and both must come to the type's
// size. Type 1 has 22 clothing items and 11 sundries, 33 in all, and its three sub-groups must add
// up to 33 too.
TEST(Cloth, TypesHaveTheirSizesSubGroupsAndDivisions) {
  struct Row {
    int type, items, subGroups, clothing, sundries;
  };
  const Row rows[] = {{1, 33, 3, 22, 11}, {2, 54, 18, 36, 18}, {3, 39, 8, 32, 7}, {4, 130, 13, 109, 21},
                      {5, 8, 1, 8, 0},    {6, 90, 18, 72, 18}, {7, 9, 1, 5, 4}};
  int items = 0, subGroups = 0, clothing = 0, sundries = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    EXPECT_EQ(data::clothTypeSize(r.type), r.items);
    EXPECT_EQ(data::clothSubGroupCount(r.type), r.subGroups);
    int c = 0, g = 0, sum = 0;
    // The conditional picks the counter itself, so the increment lands on g for a sundry and on c
    // for clothing.
    for (int n = 1; n <= r.items; ++n) (data::isSundry(r.type, n) ? g : c)++;
    for (int s = 1; s <= r.subGroups; ++s) {
      // No sub-group holds more than eleven items; the sum alone would not notice items moved from
      // one sub-group to another.
      EXPECT_LE(data::clothSubGroupSize(r.type, s), 11);
      sum += data::clothSubGroupSize(r.type, s);
    }
    EXPECT_EQ(c, r.clothing);
    EXPECT_EQ(g, r.sundries);
    EXPECT_EQ(sum, r.items);
    items += r.items, subGroups += r.subGroups, clothing += c, sundries += g;
  }
  EXPECT_EQ(items, data::clothItemCount);
  EXPECT_EQ(items, 363);
  EXPECT_EQ(subGroups, 62);
  EXPECT_EQ(clothing, 284);
  EXPECT_EQ(sundries, 79);
  EXPECT_EQ(allItems().size(), 363u);
}

// Every lookup has its own answer for a missing item, and none may fail. The pairs lie outside the
// types (0, 8, -1), at number 0, or one past a type's last number, such as 34 in type 1.
TEST(Cloth, NoItemAnswersNone) {
  const Item none[] = {{0, 0}, {0, 1}, {8, 1}, {1, 0}, {1, 34}, {4, 131}, {5, 9}, {-1, 3}, {7, 10}};
  for (const Item& i : none) {
    SCOPED_TRACE(testing::Message() << i.type << "," << i.number);
    EXPECT_FALSE(data::isClothItem(i.type, i.number));
    EXPECT_FALSE(data::isSundry(i.type, i.number));
    EXPECT_EQ(data::clothDivision(i.type, i.number), std::nullopt);
    EXPECT_EQ(data::clothSubGroupOf(i.type, i.number), std::nullopt);
    EXPECT_EQ(data::clothCode(i.type, i.number), "00");
    EXPECT_EQ(data::itemPictureName(data::ItemPicture::Large, i.type, i.number), "");
    EXPECT_EQ(data::itemNameKey(i.type, i.number), "");
    EXPECT_EQ(data::clothBaseAmount(i.type, i.number), data::BaseAmounts{});
    EXPECT_TRUE(data::clothRecipe(i.type, i.number).empty());
  }
  // The size lookups answer 0 outside their range: type 3 has eight sub-groups, so its ninth is
  // empty.
  EXPECT_EQ(data::clothTypeSize(0), 0);
  EXPECT_EQ(data::clothSubGroupSize(3, 9), 0);
  // 0 can stand for "no item" because numbers start at 1.
  EXPECT_EQ(data::clothNumberAt(3, 5, 5), 0);  // the four-item sub-group
  EXPECT_EQ(data::clothNumberAt(1, 1, 0), 0);
}

TEST(Cloth, SubGroupAndPositionBothWays) {
  struct Row {
    Item item;
    int subGroup, position;
  };
  // Sub-groups of type 3 differ in length, so its rows sit at their borders: item 24 closes
  // sub-group 5 at position 4 and item 25 opens sub-group 6.
  const Row rows[] = {
      {{3, 20}, 4, 5}, {{3, 24}, 5, 4},  {{3, 25}, 6, 1}, {{2, 30}, 10, 3}, {{4, 120}, 12, 10},
      {{1, 23}, 3, 1}, {{6, 90}, 18, 5}, {{5, 8}, 1, 8},  {{4, 1}, 1, 1},   {{7, 9}, 1, 9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.item.type << "," << r.item.number);
    EXPECT_EQ(data::clothSubGroupOf(r.item.type, r.item.number),
              (data::SubGroupPlace{r.subGroup, r.position}));
    EXPECT_EQ(data::clothNumberAt(r.item.type, r.subGroup, r.position), r.item.number);
  }
  for (const Item& i : allItems()) {
    const auto place = data::clothSubGroupOf(i.type, i.number);
    // An ASSERT, since the place is dereferenced on the next line.
    ASSERT_TRUE(place);
    EXPECT_EQ(data::clothNumberAt(i.type, place->subGroup, place->position), i.number);
    // Types of even sub-groups are read arithmetically too: sets of ten and of five.
    if (i.type == 4) {
      // Rounds up in whole numbers: 120 gives 129 / 10 = 12, and 121 gives 130 / 10 = 13.
      EXPECT_EQ(place->subGroup, (i.number + 9) / 10);
    }
    if (i.type == 6) {
      EXPECT_EQ(place->subGroup, (i.number + 4) / 5);
    }
  }
}

TEST(Cloth, DivisionFollowsTheSundryLists) {
  EXPECT_EQ(data::clothDivision(2, 30), ClothDivision::Sundry);
  EXPECT_EQ(data::clothDivision(6, 90), ClothDivision::Cloth);
  EXPECT_EQ(static_cast<char>(ClothDivision::Cloth), 'c');
  EXPECT_EQ(static_cast<char>(ClothDivision::Sundry), 'g');
  for (int n = 1; n <= 54; ++n)
    EXPECT_EQ(data::isSundry(2, n), n % 3 == 0) << n;  // clothing, clothing, sundry
  // Type 1 keeps its sundries together at the end, 23 to 33, which is exactly its third sub-group.
  for (int n = 1; n <= 33; ++n) EXPECT_EQ(data::isSundry(1, n), n >= 23) << n;
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(data::isSundry(5, n));
  EXPECT_TRUE(data::isSundry(4, 129));
  // Type 4 ends with a clothing item after its sundries, so "from some number on" is no rule for
  // it.
  EXPECT_FALSE(data::isSundry(4, 130));
  EXPECT_TRUE(data::isSundry(3, 39));
}

TEST(Cloth, CodesBothWays) {
  struct Row {
    Item item;
    const char* code;
  };
  // A code is the type's digit followed by the number without padding, so "412" is type 4, number
  // 12, and "4120" is type 4, number 120.
  const Row rows[] = {
      {{1, 5}, "15"}, {{4, 12}, "412"}, {{6, 90}, "690"}, {{4, 120}, "4120"}, {{1, 33}, "133"}};
  for (const Row& r : rows) {
    EXPECT_EQ(data::clothCode(r.item.type, r.item.number), r.code);
    EXPECT_EQ(data::parseClothCode(r.code), r.item) << r.code;
  }
  for (const Item& i : allItems()) {
    const std::string code = data::clothCode(i.type, i.number);
    EXPECT_LE(code.size(), 4u);
    EXPECT_EQ(data::parseClothCode(code), i) << code;
  }
  // Parsing takes only codes that name an item in exactly that spelling. "134" and "59" are one
  // past their types' ends, "4012" has a leading zero in its number, and the blank and the sign
  // are refused though many number parsers would accept them. "00", the code for no item, names
  // none either.
  for (const char* bad :
       {"", "0", "00", "1", "10", "80", "134", "4131", "4012", "41a", "41234", " 15", "-15", "59"})
    EXPECT_EQ(data::parseClothCode(bad), std::nullopt) << '"' << bad << '"';
  EXPECT_EQ(data::noClothCode, "00");
}

TEST(Cloth, PictureAndNameKeysFollowTheCode) {
  EXPECT_EQ(data::itemPictureName(data::ItemPicture::Large, 5, 1), "c51");
  EXPECT_EQ(data::itemPictureName(data::ItemPicture::Large, 4, 120), "c4120");
  EXPECT_EQ(data::itemPictureName(data::ItemPicture::Rack, 1, 11), "rc111");
  EXPECT_EQ(data::itemNameKey(4, 120), "item.4.120");
  std::set<std::string> pictures;
  for (const Item& i : allItems())
    for (auto p : {data::ItemPicture::Large, data::ItemPicture::Rack})
      pictures.insert(data::itemPictureName(p, i.type, i.number));
  // Two pictures for each of 363 items; the set drops duplicates, so two items sharing a name
  // would lower the count.
  EXPECT_EQ(pictures.size(), 726u);
}

TEST(Cloth, BasePricesAtTheFiveTiers) {
  struct Row {
    Item item;
    data::BaseAmounts prices;
  };
  const Row rows[] = {
      {{6, 90}, {133, 143, 153, 163, 193}}, {{2, 30}, {31, 37, 43, 49, 61}},
      {{1, 1}, {10, 15, 20, 25, 35}},       {{1, 7}, {17, 22, 26, 32, 42}},
      {{1, 32}, {17, 22, 26, 32, 42}},      {{4, 6}, {44, 53, 60, 68, 84}},
      {{4, 116}, {52, 60, 67, 76, 92}},     {{4, 118}, {52, 60, 67, 76, 92}},
      {{4, 119}, {53, 61, 68, 77, 93}},     {{4, 129}, {53, 61, 68, 77, 93}},
      {{2, 33}, {42, 49, 56, 63, 77}},      {{2, 49}, {50, 58, 66, 74, 90}},
      {{5, 4}, {120, 130, 140, 160, 200}},  {{7, 1}, {77, 87, 97, 107, 137}},
      {{3, 24}, {49, 56, 63, 70, 84}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(data::clothBaseAmount(r.item.type, r.item.number), r.prices)
        << r.item.type << "," << r.item.number;
  // The regular counterpart of item 7: both start at 17, but this one's third price is the full 17
  // + 2 * 5 = 27, where item 7 has 26.
  EXPECT_EQ(data::clothBaseAmount(1, 18)[2], 27);
}

// The tiers of types 1 to 4 add d, 2d, 3d and 5d to the first price; type 5 adds 10, 20, 40 and 80,
// types 6 and 7 add 10, 20, 30 and 60. Eight items depart by one in one tier.
TEST(Cloth, AllButEightPricesFollowTheirTypesStep) {
  // The steps by type and sub-group, written as the sub-groups where d is not the type's usual one.
  struct Step {
    // Both ends of the sub-group range are included.
    int type, fromSubGroup, toSubGroup;
    data::BaseAmounts adds;
  };
  // Turns a step into what each tier adds to the first price: by(5) is {0, 5, 10, 15, 25}, which
  // takes item 1 of type 1 from 10 to 15, 20, 25 and 35.
  auto by = [](data::Gold d) { return data::BaseAmounts{0, d, 2 * d, 3 * d, 5 * d}; };
  // Together the rows cover each sub-group of every type exactly once. A gap or an overlap would
  // upset the count of 355 below, and the order of the rows sets the order of the departing codes.
  const Step steps[] = {{1, 1, 3, by(5)},
                        {2, 1, 10, by(6)},
                        {2, 11, 11, by(7)},
                        {2, 12, 12, by(6)},
                        {2, 13, 13, by(7)},
                        {2, 14, 14, by(6)},
                        {2, 15, 15, by(7)},
                        {2, 16, 16, by(6)},
                        {2, 17, 18, by(8)},
                        {3, 1, 8, by(7)},
                        {4, 1, 13, by(8)},
                        {5, 1, 1, {0, 10, 20, 40, 80}},
                        {6, 1, 18, {0, 10, 20, 30, 60}},
                        {7, 1, 1, {0, 10, 20, 30, 60}}};
  int following = 0;
  std::vector<std::string> departing;
  data::Gold cheapest = 1000, dearest = 0;
  for (const Step& st : steps)
    for (int sub = st.fromSubGroup; sub <= st.toSubGroup; ++sub)
      for (int k = 1; k <= data::clothSubGroupSize(st.type, sub); ++k) {
        const int n = data::clothNumberAt(st.type, sub, k);
        const auto prices = data::clothBaseAmount(st.type, n);
        // Counts the tiers that miss the rule and keeps the last difference. Item 6 of type 4
        // costs 53 in its second tier where 44 + 8 = 52 is due, so off is 1 and by1 is 1.
        int off = 0;
        data::Gold by1 = 0;
        for (int t = 0; t < 5; ++t)
          if (prices[t] != prices[0] + st.adds[t]) ++off, by1 = prices[t] - prices[0] - st.adds[t];
        if (off == 0) ++following;
        // An item that departs in two tiers, or by more than one, enters neither count, so the 355
        // would no longer be reached.
        if (off == 1 && (by1 == 1 || by1 == -1)) departing.push_back(data::clothCode(st.type, n));
        cheapest = std::min(cheapest, prices[0]);
        dearest = std::max(dearest, prices[4]);
      }
  EXPECT_EQ(following, 355);
  // These are codes, not numbers: "17" is item 7 of type 1 and "4116" is item 116 of type 4. With
  // the 355 they make up all 363 items.
  EXPECT_EQ(departing, (std::vector<std::string>{"17", "132", "46", "4116", "4117", "4118", "4119", "4129"}));
  EXPECT_EQ(cheapest, 7);
  EXPECT_EQ(data::clothBaseAmount(1, 23)[0], 7);
  EXPECT_EQ(dearest, 200);
}

// Each tier spans a hundred pieces and includes its upper end: 200 is still tier 2 and 201 is tier
// 3. Zero and negative counts fall in tier 1, and everything from 401 on stays in tier 5.
TEST(Cloth, HoldingCountsPickTheTier) {
  const std::pair<std::int64_t, int> rows[] = {{-1, 1},  {0, 1},   {1, 1},   {100, 1},
                                               {101, 2}, {200, 2}, {201, 3}, {300, 3},
                                               {301, 4}, {400, 4}, {401, 5}, {1000000, 5}};
  for (const auto& [count, tier] : rows) EXPECT_EQ(data::clothPriceTier(count), tier) << count;
}

TEST(Cloth, RecipesListRisingMaterialsWithinEachTypesLengths) {
  struct Row {
    int type, shortest, longest;
  };
  const Row rows[] = {{1, 2, 4}, {2, 2, 5}, {3, 2, 5}, {4, 3, 8}, {5, 6, 7}, {6, 3, 7}, {7, 4, 6}};
  std::set<std::vector<int>> distinct;
  std::vector<std::string> eightLong;
  for (const Row& r : rows) {
    // Starts above any recipe's length, so the first item replaces it.
    std::size_t shortest = 99, longest = 0;
    for (int n = 1; n <= data::clothTypeSize(r.type); ++n) {
      const auto recipe = data::clothRecipe(r.type, n);
      shortest = std::min(shortest, recipe.size());
      longest = std::max(longest, recipe.size());
      // Finds a neighbouring pair whose left material is not below its right one. Finding none
      // proves the list strictly rising, hence free of repeats, and lets the first and last
      // entries alone bound all materials to 1 to 14.
      EXPECT_TRUE(std::ranges::adjacent_find(recipe, std::greater_equal<>()) == recipe.end())
          << r.type << "," << n;
      EXPECT_GE(recipe.front(), 1);
      EXPECT_LE(recipe.back(), 14);
      distinct.emplace(recipe.begin(), recipe.end());
      if (recipe.size() == 8) eightLong.push_back(data::clothCode(r.type, n));
    }
    EXPECT_EQ(shortest, static_cast<std::size_t>(r.shortest)) << r.type;
    EXPECT_EQ(longest, static_cast<std::size_t>(r.longest)) << r.type;
  }
  // 363 items share 162 recipes, so a change to one item's list can alter this count even where
  // every length still fits.
  EXPECT_EQ(distinct.size(), 162u);
  EXPECT_EQ(eightLong, std::vector<std::string>{"433"});
  const auto first = data::clothRecipe(1, 1);
  EXPECT_EQ(std::vector<int>(first.begin(), first.end()), (std::vector<int>{1, 8}));
  const auto longestOne = data::clothRecipe(4, 33);
  EXPECT_EQ(std::vector<int>(longestOne.begin(), longestOne.end()),
            (std::vector<int>{1, 2, 3, 4, 7, 9, 11, 12}));
}

TEST(Cloth, LaterSubGroupsRepeatTheRecipesOfEarlierOnes) {
  struct Row {
    int type, from, to, source;  // sub-groups from..to repeat those from `source` on
    bool sameSource;             // every one repeats the source itself
  };
  const Row rows[] = {
      {2, 10, 18, 1, false}, {3, 7, 8, 6, true}, {4, 11, 13, 10, true}, {6, 11, 18, 10, true}};
  for (const Row& r : rows)
    for (int s = r.from; s <= r.to; ++s) {
      // Either every later sub-group repeats one source, or the source moves along with it: in
      // type 2, sub-group 12 repeats 1 + 12 - 10 = 3.
      const int source = r.sameSource ? r.source : r.source + s - r.from;
      // Runs over the later sub-group's length. Were its source shorter, the number there would be
      // 0 and its recipe empty, and the comparison would fail.
      for (int k = 1; k <= data::clothSubGroupSize(r.type, s); ++k) {
        const auto a = data::clothRecipe(r.type, data::clothNumberAt(r.type, s, k));
        const auto b = data::clothRecipe(r.type, data::clothNumberAt(r.type, source, k));
        EXPECT_TRUE(std::ranges::equal(a, b)) << r.type << " sub-group " << s << " position " << k;
      }
    }
}

}  // namespace
