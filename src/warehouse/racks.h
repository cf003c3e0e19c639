// The warehouse's racks: which show, drawing a rack's slots from its working list with one small picture
// each, taking items off, the clearing of every rack at the day's end, and the taps that open the panel.
// Every change of a working rack clears that rack's pictures, changes its lists and draws it again, in one
// handler; the drawing also redraws the rack panel.
#pragma once

namespace stage {
class Clip;
}

namespace warehouse {

class Warehouse;

// A rack's kind: cloth racks 1..8, sundry shelves 1..4.
inline constexpr int warehouseRackCloth = 1;
inline constexpr int warehouseRackSundry = 2;

void warehouseDecoSet(Warehouse& w);
// Kind 1 a cloth rack, 2 a sundry shelf: the drawing and the cutting removal of either.
void warehouseRackInfoSet(Warehouse& w, int kind, int rack);
void warehouseRackRemoveProc(Warehouse& w, int kind, int rack, int slot);
void warehouseClothInfoSet(Warehouse& w, int rack);
void warehouseSundryInfoSet(Warehouse& w, int shelf);
// Takes the item in `slot` out of the rack, clears the rack's and the panel's pictures and redraws the panel;
// the caller draws the rack again.
void warehouseClothRackRemoveProc(Warehouse& w, int rack, int slot);
void warehouseSundryRackRemoveProc(Warehouse& w, int shelf, int slot);
// Clears the rack's pictures only (before its lists change).
void warehouseClothRackRemoveProc2(Warehouse& w, int rack);
void warehouseSundryRackRemoveProc2(Warehouse& w, int shelf);
// Every rack's pictures, at the day's end.
void warehouseRackRemove(Warehouse& w);
// The small rack picture of one item in a slot: kind 1 a cloth rack, 2 a sundry shelf; an item that is not
// of the rack's kind, or not in the catalogue, places nothing. The panel is redrawn either way.
void warehouseRackCustomerAddClip(Warehouse& w, int kind, int type, int rack, int slot, int number);

// The day's set-up share, once the working racks are copied: the lock freed, the owned racks shown and
// each of them drawn.
void warehouseRacksDaySet(Warehouse& w);
// Once, when the scene is built: a released rack opens the panel on it, the panel's close button shuts it.
void warehouseRackTapsArm(Warehouse& w);
// The rack clip (mc_clothrack<n> / mc_sundryrack<n>).
stage::Clip& warehouseRackClip(Warehouse& w, int kind, int rack);

// The panel's large picture of an item in panel slot 1..9 (any type 1..7, clothing and sundries alike).
// Its clear, clothRackPopUpRemoveProc (panel.h), is kept with it in racks.cpp.
void clothRackPopUpAddClip(Warehouse& w, int type, int slot, int number);

}  // namespace warehouse
