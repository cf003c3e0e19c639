/*
 * Holds one level and price per area in a constant table and joins them with the area's name key
 * on request. The atelier designs in decoration.cpp copy their name, level and price from these
 * rows, so a change here shows there too.
 */
#include "data/areas.h"

#include <array>

#include "data/limits.h"

namespace data {

namespace {

struct Move {
  int level;
  Price cost;
};

// Levels rise by 5 from 4 through area 9 and from 50 on; the odd areas from 11 are paid in brooches.
constexpr std::array<Move, currentAreaMaxNum> moves = {{
    {0, {PriceTyp::Free, 0}},
    {4, {PriceTyp::Gold, 30000}},
    {9, {PriceTyp::Gold, 50000}},
    {14, {PriceTyp::Gold, 70000}},
    {19, {PriceTyp::Gold, 120000}},
    {24, {PriceTyp::Gold, 240000}},
    {29, {PriceTyp::Gold, 500000}},
    {34, {PriceTyp::Gold, 1000000}},
    {39, {PriceTyp::Gold, 2000000}},
    {50, {PriceTyp::Gold, 5000000}},
    {55, {PriceTyp::Brooch, 100}},
    {60, {PriceTyp::Gold, 10000000}},
    {65, {PriceTyp::Brooch, 200}},
    {70, {PriceTyp::Gold, 20000000}},
    {75, {PriceTyp::Brooch, 300}},
    {80, {PriceTyp::Gold, 50000000}},
    {85, {PriceTyp::Brooch, 400}},
    {90, {PriceTyp::Gold, 200000000}},
}};

}  // namespace

std::optional<AreaRow> areaRow(int area) {
  if (area < 1 || area > currentAreaMaxNum) return std::nullopt;
  const Move& m = moves[area - 1];
  // Area 11 reads moves[10], so it needs level 55 and costs 100 brooches.
  return AreaRow{wordKey("area", {area}, "name"), m.level, m.cost};
}

}  // namespace data
