// The rows of the shop's tabs: passion (2), luck (3) and gold (4) for brooches, consumable items
// (5), upgrades of the boutique (6), the costume draw without rows (7) and packages (8).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "data/types.h"

namespace data {

inline constexpr int shopFirstTab = 2;
inline constexpr int shopBatchMaxNum = 10;  // batches of a tab-5 row bought at once

struct ShopRow {
  std::string nameKey;  // "shop.<tab>.<row>.name"
  std::string expKey;   // "shop.<tab>.<row>.exp": the one-line description
  int unlockLevel = 0;  // not tested: the screen locks rows with the unlock lists
  Price price;          // of one batch
  Gold amount = 0;      // what one batch adds: the currency, the held items, an upgrade step or 1 package
};

// Rows of tabs 2..8: 3, 3, 5, 8, 9, 0, 3; 0 for another tab. Row n of tab 5 is shop item n.
int shopRowCount(int tab);
std::optional<ShopRow> shopRow(int tab, int row);

// Rows 5 and 6 of tab 6 upgrade the cloth and the sundry mannequin. A mannequin's level is the
// highest cloth type it may show (0: not bought); at level 0 the rows use their own price.
enum class Mannequin { Cloth = 1, Sundry = 2 };
struct MannequinLevelRow {
  Price price;
  std::string expKey;  // "shop.6.<level>.<mannequin>.exp"; empty where no upgrade is offered
  int nextLevel = 0;   // the level bought; 0 where none is offered (the row shows "MAX")
};
// The level columns at levels 1..7; none for another level.
std::optional<MannequinLevelRow> mannequinLevelRow(Mannequin mannequin, int level);

// What a package of tab 8 (rows 1..3) holds; empty for another row.
std::span<const Grant> shopPackageContents(int row);

}  // namespace data
