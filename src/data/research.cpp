#include "data/research.h"

#include <algorithm>
#include <array>

#include "data/cloth.h"

namespace data {

namespace {

constexpr int researchType = 3;

// The passion (and the luck) that each type-3 costume needs, by costume number.
constexpr std::array<Gold, 39> needs = {
    300,  400,  500,  500,  500,  500,  500,  700,  800,  800,  900,  1000, 1000,
    1000, 300,  500,  1000, 900,  1100, 1300, 1500, 1700, 1900, 2100, 1500, 1700,
    1900, 2100, 2300, 1500, 1700, 1900, 2100, 2300, 1700, 1900, 2100, 2300, 2500,
};

// Costumes whose research name differs from the catalogue's in English.
constexpr int ownNames[] = {25, 35, 39};

}  // namespace

int researchItemCount(int category) {
  return clothSubGroupSize(researchType, category);
}

std::optional<ResearchRow> researchRow(int category, int item) {
  const int n = clothNumberAt(researchType, category, item);
  if (n == 0) return std::nullopt;
  const bool ownName = std::ranges::find(ownNames, n) != std::end(ownNames);
  return ResearchRow{n, ownName ? wordKey("research", {n}, "name") : itemNameKey(researchType, n),
                     needs[n - 1], needs[n - 1], 1};
}

}  // namespace data
