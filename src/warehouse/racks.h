// The warehouse's racks: which show, drawing a rack's slots from its working list with one small picture
// each, taking items off, the clearing of every rack at the day's end, and the taps that open the panel.
// Every change of a working rack clears that rack's pictures, changes its lists and draws it again, in one
// handler; the drawing also redraws the rack panel.
#pragma once

namespace warehouse {

class Warehouse;

void warehouseDecoSet(Warehouse& w);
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

}  // namespace warehouse
