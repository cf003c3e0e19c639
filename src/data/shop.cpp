/*
 * Serves the shop's rows, mannequin upgrades and package contents from constexpr tables. Row
 * counts and row lookups both go through one tab-to-table function, so a row added to a table is
 * counted and served without further changes. Callers pass numbers from 1, and an unknown number
 * gives an empty result. The spans handed out view tables that last as long as the program.
 */
#include "data/shop.h"

#include <array>

#include "data/limits.h"

namespace data {

namespace {

// One batch for sale. Its position in the table is its row number and part of its text keys, so
// inserting a row in the middle renumbers those after it.
struct Row {
  Price price;
  Gold amount;
  int unlockLevel;
};

constexpr Row passionRows[] = {{inBrooches(50), 50, 1}, {inBrooches(300), 350, 1}, {inBrooches(500), 600, 1}};
constexpr Row luckRows[] = {{inBrooches(50), 50, 1}, {inBrooches(300), 350, 1}, {inBrooches(500), 600, 1}};
constexpr Row goldRows[] = {{inBrooches(20), 2000, 1},
                            {inBrooches(50), 5000, 1},
                            {inBrooches(100), 10000, 1},
                            {inBrooches(300), 30000, 1},
                            {inBrooches(500), 60000, 1}};
// Carrot, Raru8, super potion, double gain, extended hours, shopping spree, full of materials, gift box.
constexpr Row itemRows[] = {{inGold(1000), 1000, 1}, {inGold(3000), 5, 1},  {inGold(5000), 20, 1},
                            {inBrooches(30), 12, 1}, {inGold(3000), 12, 1}, {inBrooches(15), 12, 1},
                            {inBrooches(15), 12, 1}, {inGold(1000), 1, 1}};
// Material box +5, warehouse 1, its cloth and sundry racks, the two mannequins, warehouse 2 and its racks.
constexpr Row upgradeRows[] = {{inBrooches(10), 5, 1},
                               {inGold(warahouseOpenPriceNum), 1, 3},
                               {inBrooches(20), 1, 1},
                               {inBrooches(20), 1, 1},
                               {inGold(100000), 1, 1},
                               {inGold(100000), 1, 1},
                               {inGold(addWarahouseOpenPriceNum), 1, 3},
                               {inBrooches(20), 1, 1},
                               {inBrooches(20), 1, 1}};
// Each costs nine tenths of its contents bought by row: the second holds items of 30, 15 and 15
// brooches, 60 in all, and costs 54. A change to those row prices does not carry over to here. The
// order must match the list in shopPackageContents.
constexpr Row packageRows[] = {{inBrooches(270), 1, 1}, {inBrooches(54), 1, 1}, {inGold(8100), 1, 1}};

std::span<const Row> rows(int tab) {
  // Indexed by tab minus shopFirstTab: tab 4 reads entry 2, goldRows. The empty entry stands for
  // tab 7 and keeps the packages at tab 8.
  constexpr std::span<const Row> tabs[] = {passionRows, luckRows, goldRows,   itemRows,
                                           upgradeRows, {},       packageRows};
  // The upper bound is a constant from limits.h, so raising it needs another entry in tabs, or the
  // index runs past the end.
  if (tab < shopFirstTab || tab > currentShopMenuKindsNum) return {};
  return tabs[tab - shopFirstTab];
}

// The level columns, entries 1..7: the price of the next level and the level it leads to.
struct Level {
  Price price;
  // 0 ends the upgrades.
  int next;
};
constexpr std::array<Level, 7> clothLevels = {{{inBrooches(100), 2},
                                               {inBrooches(150), 3},
                                               {inBrooches(200), 4},
                                               {inBrooches(150), 5},
                                               {inBrooches(200), 6},
                                               {inBrooches(250), 7},
                                               {inBrooches(250), 0}}};
// The sundry mannequin has no level 5: it passes from 4 straight to 6.
constexpr std::array<Level, 7> sundryLevels = {{{inBrooches(50), 2},
                                                {inBrooches(70), 3},
                                                {inBrooches(100), 4},
                                                {inBrooches(100), 6},
                                                {inBrooches(150), 0},
                                                {inBrooches(150), 7},
                                                {inBrooches(150), 0}}};

constexpr Grant pointPackage[] = {grantOf(RewardKind::Gold, 10000), grantOf(RewardKind::Passion, 100),
                                  grantOf(RewardKind::Luck, 100)};
constexpr Grant itemPackageA[] = {grantOf(ShopItem::DoubleGain, 12), grantOf(ShopItem::ShoppingSpree, 12),
                                  grantOf(ShopItem::FullOfMaterials, 12)};
constexpr Grant itemPackageB[] = {grantOf(ShopItem::Carrot, 1000), grantOf(ShopItem::Raru8, 5),
                                  grantOf(ShopItem::SuperPotion, 20)};

}  // namespace

int shopRowCount(int tab) {
  return static_cast<int>(rows(tab).size());
}

std::optional<ShopRow> shopRow(int tab, int row) {
  const auto list = rows(tab);
  if (row < 1 || row > static_cast<int>(list.size())) return std::nullopt;
  const Row& r = list[row - 1];
  return ShopRow{wordKey("shop", {tab, row}, "name"), wordKey("shop", {tab, row}, "exp"), r.unlockLevel,
                 r.price, r.amount};
}

// The level is the one held now, not the one to buy: a sundry mannequin at level 4 gets the price
// 100 brooches, nextLevel 6 and the key "shop.6.4.2.exp". Level 0 gives none.
std::optional<MannequinLevelRow> mannequinLevelRow(Mannequin mannequin, int level) {
  if (level < 1 || level > currentStoreClothMannequinUpgradeMaxNum) return std::nullopt;
  // Both tables have seven entries, so the one bound tested above covers either mannequin.
  const Level& l = (mannequin == Mannequin::Cloth ? clothLevels : sundryLevels)[level - 1];
  // The last level still carries a price, so nextLevel and the empty key, not the price, tell that
  // nothing is offered.
  const std::string key = l.next ? wordKey("shop", {6, level, static_cast<int>(mannequin)}, "exp") : "";
  return MannequinLevelRow{l.price, key, l.next};
}

std::span<const Grant> shopPackageContents(int row) {
  constexpr std::span<const Grant> packages[] = {pointPackage, itemPackageA, itemPackageB};
  // The 3 must follow the number of packages listed above.
  if (row < 1 || row > 3) return {};
  return packages[row - 1];
}

}  // namespace data
