/*
 * Expands compact text runs into one in-memory catalogue of prices, recipes and sundry flags, and
 * answers item queries from it or from the sub-group shapes. The shapes come first: they fix how
 * many items a type has, so they decide which pairs are items and give the catalogue its size. The
 * first price, recipe or division query builds the catalogue through row(), and later queries
 * share it unchanged. Numbering, codes, name keys and picture names need only the shapes and do
 * not cause the build. A malformed run makes the build throw std::logic_error.
 */
#include "data/cloth.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace data {

namespace {

// Sub-groups of each type: how many, and the size of each, but for type 3's fifth, which holds 4.
struct Shape {
  int subGroups, subGroupSize;
};
// Read at type - 1. The sizes fix the item numbers: type 3 has 8 * 5 - 1 = 39 items. Changing the
// size of a sub-group shifts the later numbers of its type, so codes already stored would name
// other designs.
constexpr Shape shapes[] = {{3, 11}, {18, 3}, {8, 5}, {13, 10}, {1, 8}, {18, 5}, {1, 9}};
// An Item used as a plain pair: type 3, sub-group 5, not item number 5.
constexpr Item shortSubGroup = {3, 5};
constexpr int shortSubGroupSize = 4;

bool isType(int type) {
  return type >= 1 && type <= currentClothdeskCategoryMaxNum;
}

// The sundries by type; every other item is clothing. Types 1, 2 and 5 follow a rule.
constexpr int sundries3[] = {15, 16, 18, 23, 37, 38, 39};
constexpr int sundries4[] = {6,  12, 15, 25, 26,  36,  45,  48,  54,  55, 65,
                             78, 79, 85, 97, 104, 109, 114, 115, 127, 129};
constexpr int sundries6[] = {2, 3, 6, 9, 19, 21, 34, 50, 55, 60, 64, 69, 72, 75, 80, 84, 85, 86};
constexpr int sundries7[] = {2, 5, 8, 9};

bool listedSundry(int type, int number) {
  // binary_search needs the sundries lists in rising order; a number added out of place could be
  // missed.
  auto in = [number](std::span<const int> list) { return std::ranges::binary_search(list, number); };
  switch (type) {
    case 1:
      // The first two sub-groups hold 11 items each, so the third starts at 23.
      return number >= 23;  // the whole third sub-group
    case 2:
      return number % 3 == 0;  // the third item of each area
    case 3:
      return in(sundries3);
    case 4:
      return in(sundries4);
    case 6:
      return in(sundries6);
    case 7:
      return in(sundries7);
    // Type 5 lands here: none of its items is a sundry.
    default:
      return false;
  }
}

// Rows of a type in item order: a text of sub-groups joined by " / ", the items of a sub-group
// by spaces, written once and repeated `copies` times.
struct Run {
  // Copies continue the numbering and do not overwrite: the first type 6 run of baseRuns has one
  // sub-group of five items and 10 copies, so it prices items 1 to 50.
  int type, copies;
  std::string_view text;
};

// The first price of each item; the other four follow the type's step.
constexpr Run baseRuns[] = {
    {1, 1,
     "10 10 11 12 15 16 17 18 19 20 21 / "
     "9 9 10 10 15 16 17 18 19 20 21 / "
     "7 8 9 10 12 13 14 15 16 17 18"},
    {2, 1,
     "22 23 21 / 23 24 22 / 24 25 23 / 25 26 24 / 26 27 25 / 27 28 26 / 28 29 27 / 29 30 28 / 30 31 29 / "
     "32 33 31 / 43 44 42 / 34 35 33 / 45 46 44 / 36 37 35 / 47 48 46 / 38 39 37 / 50 51 49 / 42 49 47"},
    {3, 1,
     "31 32 33 33 33 / 33 33 35 36 36 / 37 38 38 38 31 / 33 38 37 39 41 / "
     "43 45 47 49 / 43 45 47 49 51 / 43 45 47 49 51 / 44 46 48 50 52"},
    {4, 1,
     "45 45 46 46 47 44 48 49 50 55 / 45 44 46 46 44 47 47 48 50 55 / 45 45 46 46 44 44 47 48 50 55 / "
     "45 46 46 46 47 44 47 48 50 55 / 45 45 46 46 44 47 48 44 50 55 / 45 45 46 44 44 47 48 49 50 55 / "
     "45 45 46 47 44 48 48 49 50 55 / 45 45 45 46 47 48 49 44 45 55 / 45 46 47 47 44 48 48 49 50 55 / "
     "45 45 45 46 48 49 44 49 50 55 / 47 47 47 48 50 51 52 52 50 57 / 47 47 47 48 50 52 52 52 53 56 / "
     "47 47 47 50 50 50 52 52 53 57"},
    {5, 1, "100 100 100 120 120 120 120 120"},
    {6, 10, "75 77 79 81 83"},
    {6, 2, "77 79 81 83 85"},
    {6, 2, "86 89 92 95 100"},
    {6, 2, "101 105 109 113 117"},
    {6, 1, "100 103 106 109 113 / 117 121 125 129 133"},
    {7, 1, "77 79 81 81 79 82 82 80 80"},
};

// What the tiers add to the first price. Types 1 to 4 step by d: d, 2d, 3d and 5d.
BaseAmounts tierSteps(int type, int subGroup) {
  // With a first price of 22 and d = 6 the tiers cost 22, 28, 34, 40 and 52.
  auto byStep = [](Gold d) { return BaseAmounts{0, d, 2 * d, 3 * d, 5 * d}; };
  switch (type) {
    case 1:
      return byStep(5);
    case 2:
      if (subGroup == 11 || subGroup == 13 || subGroup == 15) return byStep(7);
      if (subGroup >= 17) return byStep(8);
      return byStep(6);
    case 3:
      return byStep(7);
    case 4:
      return byStep(8);
    case 5:
      return {0, 10, 20, 40, 80};
    default:
      return {0, 10, 20, 30, 60};
  }
}

// The eight items whose price at one tier departs from the step.
struct PriceDeparture {
  // The tier counts from 1, and the amount replaces the price instead of adding to it. Item 7 of
  // type 1 starts at 17 with step 5, which gives 27 at tier 3; its departure makes that 26.
  Item item;
  int tier;
  Gold amount;
};
constexpr PriceDeparture priceDepartures[] = {
    {{1, 7}, 3, 26},   {{1, 32}, 3, 26},  {{4, 6}, 2, 53},   {{4, 116}, 3, 67},
    {{4, 117}, 3, 67}, {{4, 118}, 3, 67}, {{4, 119}, 3, 68}, {{4, 129}, 3, 68},
};

// The materials of each item, "+" between material kinds. Whole sub-groups repeat.
constexpr Run recipeRuns[] = {
    {1, 1,
     "1+8 1+9 1+10 1+12 2+8+12 2+8+12 5+8 5+7 2+7+8 2+9+10 3+7+10 / "
     "1+8 1+9 1+12 5+8 3+8+10 7+8 7+10 1+7 2+3+9+10 2+8+10+12 5+9+10 / "
     "6+8 6+10 10+13 6+12 2+7 4+6+8 2+3+9+12 3+4+5 3+5+12 4+6+9 5+6+8"},
    {2, 2,
     "2+6+8 3+5+8 1+2+4+5 / "
     "2+7+9 2+11+12 4+5+6 / "
     "3+9+10+11+12 7+9+10 1+5+7 / "
     "3+4+11+12 2+3+4+10 5+6+12 / "
     "3+5+12 3+13 1+5+7 / "
     "6+8+10+11 3+4+5+10 10+11+13 / "
     "1+7+8+12 2+3+4+5+8 2+3+4+5 / "
     "3+5+9+10+11 5+7+12 3+4+13 / "
     "4+5+10+12 5+10+13 11+14"},
    {3, 1,
     "2+5+7 3+5+7 3+5+13 5+14 3+5+7+12 / "
     "2+4+5+7 3+9+14 2+3+4+13 5+7+13 7+14 / "
     "2+5+6+13 5+7+12+13 2+4+7+13 3+5+8+14 2+3+7+12 / "
     "9+11+14 2+3+7+9+13 6+9+14 3+5+7+13 3+4+5+12+13 / "
     "3+5+12+14 3+4+5+14 4+13+14 4+13+14"},
    {3, 3, "1+9+11+14 2+3+7+9+13 4+6+9+14 3+5+7+13 3+4+5+12+13"},
    {4, 1,
     "2+5+12+14 2+3+4+5+7+9+11 5+7+10+12+13 5+7+14 2+3+5+7+13 6+10+11+14 3+4+5+9+14 5+13+14 5+8+13+14 "
     "3+4+7+13+14 / "
     "1+2+4+6+7+12 3+4+7+8+11+13 2+3+5+7+10+11+12 3+5+7+11+13 4+6+7+10+11+12 3+5+7+12+13 2+5+7+12+13 5+13+14 "
     "5+7+12+14 5+7+9+13+14 / "
     "4+6+8+11+12+13 2+3+4+7+8+13 1+5+7+12+13 5+7+14 6+7+9+10+13 6+10+11+14 4+5+7+11+13 2+3+4+5+7+11+12 "
     "5+9+13+14 3+5+11+12+13+14 / "
     "4+6+7+13 2+3+5+7+13 1+2+3+4+7+9+11+12 4+5+12+14 4+5+7+11+13 3+4+6+7+10+12 4+5+6+9+10+13 4+5+7+12+13 "
     "5+7+11+14 4+5+6+7+8+14 / "
     "2+3+5+6+13 3+5+7+10+13 5+7+14 4+13+14 3+4+5+7+9+10+12 5+7+8+14 5+13+14 4+6+7+13 3+5+7+14 3+4+5+7+12+14 "
     "/ "
     "2+5+7+10+13 1+4+6+9+12+13 4+13+14 4+5+7+9+13 4+5+6+7+12 3+5+10+11+14 4+5+6+8+12+13 5+7+10+14 5+9+13+14 "
     "4+5+10+11+13+14 / "
     "4+6+9+14 4+6+7+13 4+6+9+11+12+13 5+7+11+12+13 6+7+12+13 5+13+14 4+5+7+12+13 3+5+7+10+11+13 5+9+13+14 "
     "4+5+10+11+13+14 / "
     "1+2+4+6+7+12 2+3+6+10+11+13 4+6+7+13 3+6+11+14 5+7+8+14 4+5+7+12+13 2+3+6+7+8+13 4+6+8+11+12+13 "
     "6+10+11+14 4+5+9+12+13+14 / "
     "5+6+7+8+9+10+11 3+5+6+12+13 4+7+10+14 5+9+11+12+14 4+6+9+10+12+13 5+13+14 4+5+6+7+10+12 5+8+13+14 "
     "3+5+7+14 5+7+9+13+14"},
    {4, 4,
     "5+7+9+12+13 5+11+12+14 2+4+6+7+10+12 4+6+10+14 4+5+10+11+14 5+6+7+9+13 6+8+9+11+14 4+6+9+11+14 "
     "5+7+11+14 4+5+10+11+13+14"},
    {5, 1,
     "4+5+10+11+12+13+14 4+5+6+11+12+13+14 4+5+7+11+12+13+14 2+3+4+5+12+13+14 2+7+10+12+13+14 "
     "2+3+4+5+12+13+14 2+3+4+5+12+13+14 2+3+4+5+12+13+14"},
    {6, 1,
     "1+2+5+12+14 2+3+4+5+7 5+7+10+12+13 5+7+8+9+10+11+14 2+3+5+7+13+14 / "
     "1+2+4+6+7+12 3+4+7+8+11+12+13 2+3+5+7+10+11+12 3+5+7+11+13 4+6+7+10+11+12 / "
     "4+6+8+11+12+13 2+3+4+7+8+13 1+5+7+12+13 5+7+14 6+7+9+10+13 / "
     "4+6+7+13 2+3+5+7+13 1+2+3+4+7+9+11 4+5+12+14 4+5+7+11+13 / "
     "2+3+5+6+13 3+5+7+10+13 5+7+12+14 4+11+12+13+14 3+4+5+7+9+10+12 / "
     "2+5+7+10+13 1+4+6+9+12+13 4+5+10+11+13 4+5+7+9+13 4+5+6+7+12 / "
     "4+6+9+14 4+6+7+13 4+6+9+11+12+13 5+7+11+12+13 6+7+12+13 / "
     "1+2+4+6+7+12 2+3+6+10+11+13 4+6+7+13 3+6+11+14 5+7+8+14 / "
     "5+6+7+8+9+10+11 3+5+6+12+13 4+7+10+14 5+9+11+12+14 4+6+9+10+12+13"},
    {6, 9, "5+7+9+12+13 5+11+12+14 2+4+6+7+10+12 4+6+10+14 4+5+10+11+14"},
    {7, 1,
     "1+2+5+12+14 2+3+4+5+7 2+4+6+7+10+12 2+4+6+7+10+12 5+11+12+14 2+4+6+7+10+12 2+4+6+7+10+12 5+11+12+14 "
     "5+11+12+14"},
};

struct ItemRow {
  BaseAmounts bases{};
  std::vector<int> recipe;
  bool sundry = false;
};

using Catalogue = std::array<std::vector<ItemRow>, currentClothdeskCategoryMaxNum + 1>;

// Returns views into the text, so the text must outlive them, as the string literals of the runs
// do. For the last part `at` is npos, and substr cuts the oversized length at the end of the text.
// An empty text gives one empty part, not an empty list.
std::vector<std::string_view> split(std::string_view text, std::string_view by) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const auto at = text.find(by, from);
    parts.push_back(text.substr(from, at - from));
    if (at == std::string_view::npos) return parts;
    from = at + by.size();
  }
}

// The whole text has to be one number: from_chars takes no leading space or plus sign, and the
// test of p refuses trailing characters. A slip such as "1++8" in a recipe therefore throws
// instead of adding a material 0.
int toInt(std::string_view text) {
  int n = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc{} || p != text.data() + text.size())
    throw std::logic_error("not a number in the catalogue");
  return n;
}

// Calls each(type, number, subGroup, text) for every item of the runs, checking that every
// sub-group has its size.
template <class Each>
void expand(std::span<const Run> runs, Each each) {
  // The counters belong to the type, not to the run, so several runs of a type follow on from each
  // other and must stand in item order.
  std::array<int, currentClothdeskCategoryMaxNum + 1> nextSubGroup{}, nextNumber{};
  for (const Run& run : runs)
    for (int copy = 0; copy < run.copies; ++copy)
      for (std::string_view group : split(run.text, " / ")) {
        const int subGroup = ++nextSubGroup[run.type];
        const auto items = split(group, " ");
        // Tested before each is called, because the callbacks index the catalogue without a check
        // of their own. A surplus sub-group fails too: its expected size is 0, while split gives
        // at least one part.
        if (static_cast<int>(items.size()) != clothSubGroupSize(run.type, subGroup))
          throw std::logic_error("a catalogue sub-group of the wrong size");
        for (std::string_view item : items) each(run.type, ++nextNumber[run.type], subGroup, item);
      }
}

// Runs inside the initialisation of the static in row(), so nothing called from here may call
// row() again; the shape functions and listedSundry do not. The rows get their full size first,
// since the callbacks write by index.
Catalogue build() {
  Catalogue rows;
  for (int t = 1; t <= currentClothdeskCategoryMaxNum; ++t) {
    rows[t].resize(clothTypeSize(t));
    for (int n = 1; n <= clothTypeSize(t); ++n) rows[t][n - 1].sundry = listedSundry(t, n);
  }
  expand(baseRuns, [&](int t, int n, int subGroup, std::string_view text) {
    const BaseAmounts steps = tierSteps(t, subGroup);
    auto& bases = rows[t][n - 1].bases;
    for (int i = 0; i < 5; ++i) bases[i] = toInt(text) + steps[i];
  });
  // Has to follow the base runs, which would otherwise overwrite these prices.
  for (const auto& d : priceDepartures) rows[d.item.type][d.item.number - 1].bases[d.tier - 1] = d.amount;
  expand(recipeRuns, [&](int t, int n, int, std::string_view text) {
    // "1+8" becomes {1, 8}. The kinds are kept in the order written, so the text itself has to
    // list them rising and without repeats.
    for (std::string_view kind : split(text, "+")) rows[t][n - 1].recipe.push_back(toInt(kind));
  });
  return rows;
}

// The local static is built on the first call, even for a pair that is no item, and C++ makes
// other threads wait meanwhile. If build() throws, the caller gets the exception and the next call
// tries again. The pointer stays valid until the program exits.
const ItemRow* row(int type, int number) {
  static const Catalogue catalogue = build();
  return isClothItem(type, number) ? &catalogue[type][number - 1] : nullptr;
}

}  // namespace

int clothSubGroupCount(int type) {
  return isType(type) ? shapes[type - 1].subGroups : 0;
}

int clothSubGroupSize(int type, int subGroup) {
  // The count is 0 for an unknown type, so this test also guards the index into shapes.
  if (subGroup < 1 || subGroup > clothSubGroupCount(type)) return 0;
  if (Item{type, subGroup} == shortSubGroup) return shortSubGroupSize;
  return shapes[type - 1].subGroupSize;
}

// An unknown type has no sub-groups, so the sum is 0 and isClothItem refuses each of its numbers.
int clothTypeSize(int type) {
  int size = 0;
  for (int s = 1; s <= clothSubGroupCount(type); ++s) size += clothSubGroupSize(type, s);
  return size;
}

bool isClothItem(int type, int number) {
  return number >= 1 && number <= clothTypeSize(type);
}

std::optional<SubGroupPlace> clothSubGroupOf(int type, int number) {
  if (!isClothItem(type, number)) return std::nullopt;
  int before = 0;
  // Needs no end condition, because a number that is an item lies in some sub-group. For type 3,
  // number 26, the first five sub-groups take 5 + 5 + 5 + 5 + 4 = 24, so the answer is sub-group
  // 6, position 2.
  for (int s = 1;; ++s) {
    const int size = clothSubGroupSize(type, s);
    if (number <= before + size) return SubGroupPlace{s, number - before};
    before += size;
  }
}

// The inverse of clothSubGroupOf: type 3, sub-group 6, position 2 gives 24 + 2 = 26. A sub-group
// that does not exist has size 0, so the first test refuses it as well.
int clothNumberAt(int type, int subGroup, int position) {
  if (position < 1 || position > clothSubGroupSize(type, subGroup)) return 0;
  int before = 0;
  for (int s = 1; s < subGroup; ++s) before += clothSubGroupSize(type, s);
  return before + position;
}

std::optional<ClothDivision> clothDivision(int type, int number) {
  const ItemRow* r = row(type, number);
  if (!r) return std::nullopt;
  return r->sundry ? ClothDivision::Sundry : ClothDivision::Cloth;
}

bool isSundry(int type, int number) {
  // An empty optional never equals a value, so a pair that is no item gives false.
  return clothDivision(type, number) == ClothDivision::Sundry;
}

std::string clothCode(int type, int number) {
  if (!isClothItem(type, number)) return std::string(noClothCode);
  // A single type digit keeps the code unambiguous: "412" can only be type 4, number 12.
  return std::to_string(type) + std::to_string(number);
}

std::optional<Item> parseClothCode(std::string_view code) {
  // One type digit, then a number of one to three digits without a leading zero.
  if (code.size() < 2 || code.size() > 4 || code[1] == '0') return std::nullopt;
  // Has to come before toInt, which throws on anything but a number. The length limit leaves it at
  // most three digits, so it cannot overflow.
  if (!std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const Item item{code[0] - '0', toInt(code.substr(1))};
  // Types 0, 8 and 9 get this far and fail here, as do numbers beyond the size of the type.
  if (!isClothItem(item.type, item.number)) return std::nullopt;
  return item;
}

std::string itemPictureName(ItemPicture picture, int type, int number) {
  // Without this test clothCode would answer "00" and the result would be a name such as "c00".
  if (!isClothItem(type, number)) return {};
  return (picture == ItemPicture::Large ? "c" : "rc") + clothCode(type, number);
}

std::string itemNameKey(int type, int number) {
  return isClothItem(type, number) ? wordKey("item", {type, number}) : std::string();
}

BaseAmounts clothBaseAmount(int type, int number) {
  const ItemRow* r = row(type, number);
  return r ? r->bases : BaseAmounts{};
}

int clothPriceTier(std::int64_t holdingCount) {
  // Also keeps zero and negative counts at tier 1.
  if (holdingCount <= 100) return 1;
  // Subtracting 1 keeps a full hundred in the lower tier: 200 gives 199 / 100 + 1 = 2, and 201
  // gives 3. The minimum is taken in 64 bits, so a huge count is already 5 when the cast narrows
  // it.
  return static_cast<int>(std::min<std::int64_t>(5, (holdingCount - 1) / 100 + 1));
}

// The span points into the shared catalogue, so it may be kept after the call.
std::span<const int> clothRecipe(int type, int number) {
  const ItemRow* r = row(type, number);
  return r ? std::span<const int>(r->recipe) : std::span<const int>();
}

}  // namespace data
