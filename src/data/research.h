// The research items: category c is sub-group c of the research costumes (cloth type 3), and an
// item is unlocked by putting in the passion and luck it needs.
#pragma once

#include <optional>
#include <string>

#include "data/types.h"

namespace data {

struct ResearchRow {
  int clothNumber = 0;  // the type-3 costume it unlocks
  std::string
      nameKey;  // the costume's name, "item.3.<n>", or for three English names of its own "research.<n>.name"
  Gold needPassion = 0;
  Gold needLuck = 0;  // equal to the passion
  int actionNum = 1;  // the research animation, frame "a<n>"
};

// Items of category 1..8: 5, 5, 5, 5, 4, 5, 5, 5; 0 for another.
int researchItemCount(int category);
std::optional<ResearchRow> researchRow(int category, int item);

}  // namespace data
