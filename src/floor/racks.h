// The floor's racks and mannequins: their working copies (on the main object), their drawing and the one
// way every writer takes an item off them.
#pragma once

namespace salesfloor {

class SalesFloor;

// Cloth racks 1..3; sundry racks 1..2. Draw every entry of the working copy, then refresh the pop-up.
void storeClothInfoSet(SalesFloor& floor, int rack);
void storeSundryInfoSet(SalesFloor& floor, int rack);
// Take every picture off the rack (the lists stay).
void storeClothRackRemoveProc2(SalesFloor& floor, int rack, int slot);
void storeSundryRackRemoveProc2(SalesFloor& floor, int rack, int slot);
// Remove the entry of `slot` (from 1) from both lists of the rack and refresh the pop-up (no redraw).
void storeClothRackRemoveProc(SalesFloor& floor, int rack, int slot);
void storeSundryRackRemoveProc(SalesFloor& floor, int rack, int slot);
// The small picture of item (type, number) in slot `slot` of rack 1..4 (4 the cloth mannequin) or
// sundry rack 1..3 (3 the sundry mannequin): one placer for the whole family.
void storeRackClothCustomerAddClip(SalesFloor& floor, int type, int rack, int slot, int number);
void storeRackSundryCustomerAddClip(SalesFloor& floor, int type, int rack, int slot, int number);
void mannequinClothRomoveProc(SalesFloor& floor);
void mannequinSundryRomoveProc(SalesFloor& floor);
// The rack pop-up's refresh hook (category 1 cloth, 2 sundry) and its instant close.
void rackClipReSet(SalesFloor& floor, int category, int rack);
void clothrackCloseNow(SalesFloor& floor);

}  // namespace salesfloor
