// The atelier's racks (two cloth racks and a sundry rack, working copies on the main object), their
// pictures, the rack pop-up with its tabs, list and move-target chooser, the tap that sends an item to the
// floor or a warehouse, and the automatic moves of finished goods.
#pragma once

#include <cstdint>

namespace atelier {

class Atelier;

inline constexpr int atelierRackCloth = 1;
inline constexpr int atelierRackSundry = 2;

// Once a run: the pop-up's and the racks' controls armed, the pop-up shut.
void racksInitSet(Atelier& atelier);
// The racks drawn from the working copies (cloth rack 1..2, sundry rack 1).
void atelierClothInfoSet(Atelier& atelier, int rack);
void atelierSundryInfoSet(Atelier& atelier, int rack);
// A finished item hung on an atelier rack (kind 1 cloth racks, 2 the sundry rack); dropped when full.
void clothDisplayRack(Atelier& atelier, int kind, int type, int number, std::int64_t price);
// A finished item sent on by itself to target 1 the floor, 2 the warehouse, 3 the second warehouse;
// hung here (with a note) when the target has no room.
void rackAutoMove(Atelier& atelier, int kind, int target, int type, int number, std::int64_t price);
// The pop-up's slide: direction 2 opens on (kind, rack), 1 shuts.
void clothrackMoveStart(Atelier& atelier, int direction, int kind, int rack);
// The pop-up's target display: the store-rack selector and the move guide for the kind on view.
void clothrackclipView(Atelier& atelier);
// The auto-move toggle's press.
void mcClothautomoveclip(Atelier& atelier);
// The tear-down's share: the pop-up shut at once, its pictures and the racks' pictures out.
void racksOutSet(Atelier& atelier);
void racksLanguageSet(Atelier& atelier);

}  // namespace atelier
