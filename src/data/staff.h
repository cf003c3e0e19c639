// The staff that the player can hire for the store and the atelier, and how fast the atelier's
// workers make a production step.
//
// Store kinds: 1 entrance, 2 coordinator, 3 packing, 4 cashier, 5 manager. Atelier kinds:
// 1 cutting, 2 sewing, 3 decoration, 4 cheering, 5 manager. A member's number is its identity in
// the hold lists, the line-up and the pictures.
#pragma once

#include <optional>
#include <string>

#include "data/types.h"

namespace data {

inline constexpr int staffKindCount = 5;  // in each place

struct StaffRow {
  std::string nameKey;  // "staff.<place>.<kind>.<member>.name"
  std::string expKey;   // "staff.<place>.<kind>.<member>.exp": what the member does
  int unlockLevel = 0;  // offered from this level (0 or 1: from the start)
  Price price;          // free members are held by every new boutique
  // The entry of `possibleActionUnlockLevel5` that locks the member on the staff screen; none for
  // members without a lock.
  std::optional<int> lockEntry;
};

// Members of a kind: store 1, 1, 5, 4, 2; atelier 2, 2, 2, 5, 2. 0 for no kind.
int staffCount(Place place, int kind);
std::optional<StaffRow> staffRow(Place place, int kind, int member);

// Work ticks of one production step for the member number sitting at a cutting, sewing or
// decoration seat: member 1 takes 6, member 2 takes 5; an empty seat (0) does not work.
inline constexpr int clothMakeSpeedInfoArray[] = {0, 6, 5, 5, 4, 4};

}  // namespace data
