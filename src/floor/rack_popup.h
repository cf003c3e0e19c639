// The rack pop-up of the sales floor: a panel that slides in from the left, shows one floor rack in nine
// slots with large pictures and prices, switches racks by its tabs and sends a tapped item to the first
// warehouse rack with room. Its refresh hook and instant close are declared with the racks (floor/racks.h).
#pragma once

namespace stage {
class Clip;
}

namespace salesfloor {

class SalesFloor;

stage::Clip& rackPopupClip(SalesFloor& floor);  // mc_clothrackclip

// Once, when the scene is built: the panel's first values and every control of the panel and of the racks'
// tap areas armed. The language of its captions follows the player's (call again on a language change).
void rackPopupInitSet(SalesFloor& floor);
void rackPopupLanguageSet(SalesFloor& floor);
// The day's set-up and tear-down of the panel.
void rackPopupDaySet(SalesFloor& floor);
void rackPopupOutSet(SalesFloor& floor);

// A slide: direction 2 opens on (category, rack), 1 closes. A rack tap passes the tap test first (the view
// has not been dragged since the press); the close button does not.
void clothrackMoveStart(SalesFloor& floor, int direction, int category, int rack, bool tapTest = true);

void clothrackCategoryBtnSet(SalesFloor& floor, int category, int rack);
void clothrackViewProc(SalesFloor& floor, int category, int rack);
void clothrackReset(SalesFloor& floor);
// A tab: acts only while it is not the selected one.
void mcClothrackCategoryTab(SalesFloor& floor, int category, int rack);
// Sends the item in slot 1..9 to a warehouse.
void mcClothrackclipBtnblankProc(SalesFloor& floor, int slot);
// The destination toggle: warehouse 1 or, once owned, the second warehouse.
void mcRackclothmoveclip(SalesFloor& floor);
// Takes the placed pictures out of the panel's slots.
void clothRackPopUpClear(SalesFloor& floor);

}  // namespace salesfloor
