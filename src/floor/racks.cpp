// Placeholder: filled in by this feature's own work.
#include "floor/racks.h"

#include "floor/sales_floor.h"

namespace salesfloor {

void storeClothInfoSet(SalesFloor& floor, int rack) {}
void storeSundryInfoSet(SalesFloor& floor, int rack) {}
void storeClothRackRemoveProc2(SalesFloor& floor, int rack, int slot) {}
void storeSundryRackRemoveProc2(SalesFloor& floor, int rack, int slot) {}
void storeClothRackRemoveProc(SalesFloor& floor, int rack, int slot) {}
void storeSundryRackRemoveProc(SalesFloor& floor, int rack, int slot) {}
void storeRackClothCustomerAddClip(SalesFloor& floor, int type, int rack, int slot, int number) {}
void storeRackSundryCustomerAddClip(SalesFloor& floor, int type, int rack, int slot, int number) {}
void mannequinClothRomoveProc(SalesFloor& floor) {}
void mannequinSundryRomoveProc(SalesFloor& floor) {}
void rackClipReSet(SalesFloor& floor, int category, int rack) {}
void clothrackCloseNow(SalesFloor& floor) {}

}  // namespace salesfloor
