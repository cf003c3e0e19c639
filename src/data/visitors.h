// The visitor collection: the 47 customer figures that can come to the boutique, opened area by area.
#pragma once

#include <optional>
#include <string>

namespace data {

inline constexpr int visitorCount = 47;

struct VisitorRow {
  int customerKind = 0;  // special customers 1..5, or 101..121 and 501..521
  std::string nameKey;   // "visitor.<entry>.name"
  std::string expKey;    // "visitor.<entry>.exp": one line about the figure
  std::string wishKey;   // "visitor.<entry>.wish": what it looks for on the racks
};

// Entry 1..47; none for another.
std::optional<VisitorRow> visitorRow(int entry);

// Entries open in an area: 11 + 2 x the area (13 in area 1, 47 in area 18).
int visitorOpenCount(int mapAreaNum);

}  // namespace data
