// The levels from which activities open on the screens, in seven lists:
//   1 visiting other boutiques;  2 the first warehouse (shop tab 6, row 2);  3 not read (the move
//   levels of areas 2 to 9);  4 store decoration designs in pairs;  5 staff members, by entry
//   (see StaffRow::lockEntry; not in rising order);  6 research categories 2 to 8;  7 the mannequins.
#pragma once

#include <span>

namespace data {

inline constexpr int unlockListCount = 7;

// List 1..7; empty for another.
std::span<const int> possibleActionUnlockLevel(int list);

// The level at which research category 1..8 opens (0: from the start).
int researchCategoryUnlockLevel(int category);

}  // namespace data
