/*
 * Builds the row of a decoration from its place, kind and design number. A store design joins a
 * theme level shared by all kinds with its kind's price and an optional lock entry. An atelier
 * design takes name, level and price from a map area's row, except for the basic box and desk.
 * decoCount is the common gate: it answers 0 for an unknown kind, so one range check on the design
 * covers both numbers before a table is indexed.
 */
#include "data/decoration.h"

#include <array>
#include <span>

#include "data/areas.h"
#include "data/limits.h"

namespace data {

namespace {

constexpr int storeDesigns = 28;
constexpr int atelierAreaDesigns = 18;     // floor and wallpaper
constexpr int atelierFixtureDesigns = 10;  // material box and design desk: basic, then areas 10..18
constexpr int firstFixtureArea = 10;

// Levels of the 28 store themes, the same in every kind.
constexpr std::array<int, storeDesigns> themeLevels = {0, 1, 2, 2, 3, 3, 5, 5, 7, 7, 8, 8, 1, 3,
                                                       1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Designs first..last of a kind cost the same; design 1 is free.
struct PriceRun {
  // Both ends belong to the run. The runs of a kind must cover designs 2 to 28 without a gap,
  // because storePrice gives an uncovered design the same default price as design 1.
  int first, last;
  Price price;
};
constexpr PriceRun floorPrices[] = {{2, 2, inGold(100)},    {3, 3, inGold(120)},   {4, 5, inBrooches(1)},
                                    {6, 6, inGold(150)},    {7, 7, inBrooches(1)}, {8, 8, inGold(180)},
                                    {9, 13, inBrooches(1)}, {14, 14, inGold(200)}, {15, 24, inBrooches(1)},
                                    {25, 28, inGold(400)}};
constexpr PriceRun wallpaperPrices[] = {
    {2, 2, inGold(200)},     {3, 3, inGold(250)},   {4, 5, inBrooches(2)},  {6, 6, inGold(300)},
    {7, 7, inBrooches(2)},   {8, 8, inGold(400)},   {9, 13, inBrooches(2)}, {14, 14, inGold(600)},
    {15, 24, inBrooches(2)}, {25, 28, inGold(1200)}};
constexpr PriceRun rackPrices[] = {{2, 2, inGold(2000)},    {3, 3, inGold(2400)},     {4, 5, inBrooches(15)},
                                   {6, 6, inGold(3000)},    {7, 7, inBrooches(20)},   {8, 8, inGold(3500)},
                                   {9, 12, inBrooches(25)}, {13, 24, inBrooches(30)}, {25, 27, inGold(10000)},
                                   {28, 28, inBrooches(30)}};
constexpr PriceRun dressroomPrices[] = {
    {2, 6, inBrooches(18)}, {7, 8, inBrooches(25)}, {9, 12, inBrooches(30)}, {13, 28, inBrooches(50)}};
// The packing stand and the counter.
constexpr PriceRun standPrices[] = {{2, 2, inGold(2000)},    {3, 3, inGold(2400)},    {4, 5, inBrooches(15)},
                                    {6, 6, inGold(3000)},    {7, 7, inBrooches(20)},  {8, 8, inGold(3500)},
                                    {9, 12, inBrooches(25)}, {13, 28, inBrooches(30)}};

struct StoreKind {
  std::string_view word;
  std::span<const PriceRun> prices;
};
// In kind order, read at kind - 1. The last two kinds share one price list, so a change to
// standPrices affects both.
const StoreKind storeKinds[] = {
    {"deco.word.floor", floorPrices},        {"deco.word.wallpaper", wallpaperPrices},
    {"deco.word.rack", rackPrices},          {"deco.word.dressroom", dressroomPrices},
    {"deco.word.packingstand", standPrices}, {"deco.word.counter", standPrices},
};
constexpr std::string_view atelierWords[] = {"deco.word.floor", "deco.word.wallpaper",
                                             "deco.word.materialbox", "deco.word.clothdesk"};

Price storePrice(std::span<const PriceRun> runs, int design) {
  for (const PriceRun& r : runs)
    if (design >= r.first && design <= r.last) return r.price;
  return {};
}

// Store designs 3 to 12 open in pairs at the entries 0..4 of the list; design 14 with the second pair.
std::optional<int> storeLockEntry(int design) {
  // Integer division forms the pairs: 3 and 4 give 0, 5 and 6 give 1, 11 and 12 give 4.
  if (design >= 3 && design <= 12) return (design - 3) / 2;
  if (design == 14) return 1;
  return std::nullopt;
}

bool isKind(Place place, int kind) {
  return kind >= 1 &&
         kind <= (place == Place::Store ? currentStoreDecoKindsMaxNum : currentAtelierDecoKindsMaxNum);
}

}  // namespace

int decoCount(Place place, int kind) {
  if (!isKind(place, kind)) return 0;
  if (place == Place::Store) return storeDesigns;
  return kind <= 2 ? atelierAreaDesigns : atelierFixtureDesigns;
}

int atelierDecoArea(int kind, int design) {
  if (design < 1 || design > decoCount(Place::Atelier, kind)) return 0;
  // Floors and wallpapers are numbered by area. Boxes and desks jump from design 1 to area 10:
  // design 2 gives 2 + 10 - 2 = 10, and design 10 gives 18.
  if (kind <= 2 || design == 1) return design;
  return design + firstFixtureArea - 2;
}

std::optional<DecoRow> decoRow(Place place, int kind, int design) {
  if (design < 1 || design > decoCount(place, kind)) return std::nullopt;
  if (place == Place::Store) {
    const StoreKind& k = storeKinds[kind - 1];
    const std::string theme = wordKey("deco.theme", {design});
    return DecoRow{theme,
                   theme,
                   std::string(k.word),
                   themeLevels[design - 1],
                   storePrice(k.prices, design),
                   storeLockEntry(design)};
  }
  const std::string word(atelierWords[kind - 1]);
  // Has to come before the area look-up: atelierDecoArea answers 1 for this design, so the row
  // would otherwise carry the name of area 1.
  if (kind > 2 && design == 1)  // the basic box and desk: free, with a title of their own
    return DecoRow{"deco.theme.basic", wordKey("deco", {2, kind, 1}, "title"), "", 0, {}, std::nullopt};
  // Every other atelier design repeats the row of its area.
  const auto area = areaRow(atelierDecoArea(kind, design));
  // The area is used without a test because the design check keeps it within 1..18, where areaRow
  // has a row for each number; design counts may not grow past the areas. Kind 3, design 2 repeats
  // area 10: level 50 and 5000000 gold.
  return DecoRow{area->nameKey, area->nameKey, word, area->moveableLevel, area->movingCost, std::nullopt};
}

}  // namespace data
