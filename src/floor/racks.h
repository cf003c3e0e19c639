// The floor's racks and mannequins: their working copies (on the main object), their drawing and the one
// way every writer takes an item off them.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
// The rack pop-up's refresh hook (category 1 cloth, 2 sundry) and its instant close.
void rackClipReSet(SalesFloor& floor, int category, int rack);
void clothrackCloseNow(SalesFloor& floor);

// ---- The racks' model for every writer. A kind is 1 cloth racks, 2 sundry racks.
inline constexpr int storeRackCloth = 1;
inline constexpr int storeRackSundry = 2;
inline constexpr int storeRackSlotMaxNum = 9;

// The working copy of a floor rack: codes and prices side by side; both null for a rack that does not
// exist (cloth 1..3, sundry 1..2).
struct StoreRackLists {
  std::vector<std::string>* codes = nullptr;
  std::vector<std::string>* prices = nullptr;
};
StoreRackLists storeRackLists(SalesFloor& floor, int kind, int rack);
// The rack stands on the floor (its clip is shown) and holds fewer items than it can.
bool storeRackShown(SalesFloor& floor, int kind, int rack);
bool storeRackHasRoom(SalesFloor& floor, int kind, int rack);

struct StoreRackEntry {
  std::string code;
  std::string price;
};
// A customer takes the item of a slot: the rack is cleared, the entry leaves both lists, the rack is drawn
// again; the floor's lock is held meanwhile. Nothing when the lock is taken or the slot is empty.
std::optional<StoreRackEntry> storeRackTakeProc(SalesFloor& floor, int kind, int rack, int slot);
// Goods from the atelier or a warehouse: appended to the rack when it stands on the floor, has room and
// the lock is free; false (and nothing changes) otherwise.
bool storeRackAddProc(SalesFloor& floor, int kind, int rack, const std::string& code,
                      const std::string& price);
// Dresses the cloth (kind 1) or sundry (kind 2) mannequin; whatever it wore is replaced.
void storeMannequinDressProc(SalesFloor& floor, int kind, const std::string& code, const std::string& price);

// The day's opening: the lock freed, the working copies filled from the stored racks, the racks the store
// has and both mannequins drawn. The tear-down takes every picture away; the lists stay until the next day.
void storeRacksDaySet(SalesFloor& floor);
void storeRacksOutSet(SalesFloor& floor);

}  // namespace salesfloor
