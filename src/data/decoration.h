// The decoration designs of the store (floor, wallpaper and four fixtures) and of the atelier
// (floor, wallpaper, material box, design desk).
//
// Store kinds: 1 floor, 2 wallpaper, 3 racks, 4 dressing room, 5 packing stand, 6 counter; all
// six have the same 28 themes. Atelier kinds: 1 floor, 2 wallpaper (a design for each area),
// 3 material box, 4 design desk (the basic design and one for each of areas 10 to 18).
#pragma once

#include <optional>
#include <string>

#include "data/types.h"

namespace data {

struct DecoRow {
  std::string nameKey;  // the theme: "deco.theme.<n>", an area's name, or "deco.theme.basic"
  // The title on the decoration screen: the text of titleKey, then a space and the text of
  // titleWordKey ("Chocolate" "Rack"); titleWordKey is empty where titleKey is the whole title.
  std::string titleKey, titleWordKey;
  int unlockLevel = 0;  // offered from this level (0 or 1: from the start)
  Price price;          // per tile for floors, per panel for wallpapers, per piece otherwise
  // The entry of `possibleActionUnlockLevel4` that locks a store design; none for an open one.
  std::optional<int> lockEntry;
};

// Designs of a kind: 28 for each store kind; 18, 18, 10, 10 for the atelier's. 0 for no kind.
int decoCount(Place place, int kind);
std::optional<DecoRow> decoRow(Place place, int kind, int design);

// The area whose reaching gives an atelier design (design 1 of every kind is held from the start,
// in area 1); 0 for no atelier design. Atelier designs are not sold.
int atelierDecoArea(int kind, int design);

}  // namespace data
