// The 18 map areas: their names, the level needed to move in, and the price of the move.
#pragma once

#include <optional>
#include <string>

#include "data/types.h"

namespace data {

struct AreaRow {
  std::string nameKey;  // "area.<n>.name"
  int moveableLevel = 0;
  Price movingCost;
};

// Area 1..18; none for any other number.
std::optional<AreaRow> areaRow(int area);

}  // namespace data
