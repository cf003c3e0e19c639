// The atelier's racks (two cloth racks and a sundry rack, working copies on the main object), their
// pictures, the rack pop-up with its tabs, list and move-target chooser, the tap that sends an item to the
// floor or a warehouse, and the automatic moves of finished goods.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stage {
class Clip;
}

namespace atelier {

class Atelier;

inline constexpr int atelierRackCloth = 1;
inline constexpr int atelierRackSundry = 2;

// Once a run: the pop-up's and the racks' controls armed, the pop-up shut.
void racksInitSet(Atelier& atelier);
// The racks drawn from the working copies (cloth rack 1..2, sundry rack 1).
// Kind 1 a cloth rack, 2 a sundry rack: the drawing and the cutting removal of either.
void atelierRackInfoSet(Atelier& atelier, int kind, int rack);
void atelierRackRemoveProc(Atelier& atelier, int kind, int rack, int slot);
void atelierClothInfoSet(Atelier& atelier, int rack);
void atelierSundryInfoSet(Atelier& atelier, int rack);
// A finished item hung on an atelier rack (kind 1 cloth racks, 2 the sundry rack); dropped when full.
void clothDisplayRack(Atelier& atelier, int kind, int type, int number, std::int64_t price);
// A finished item sent on by itself to target 1 the floor, 2 the warehouse, 3 the second warehouse;
// hung here (with a note) when the target has no room.
void rackAutoMove(Atelier& atelier, int kind, int target, int type, int number, std::int64_t price);
// The pop-up's slide: direction 2 opens on (kind, rack), 1 shuts.
void clothrackMoveStart(Atelier& atelier, int direction, int kind, int rack);
// The auto-move toggle's press.
void mcClothautomoveclip(Atelier& atelier);
// The tear-down's share: the pop-up shut at once, its pictures and the racks' pictures out.
void racksOutSet(Atelier& atelier);
void racksLanguageSet(Atelier& atelier);

// ---- The racks' model. A rack is (kind, number): cloth racks 1..2, sundry rack 1.
struct AtelierRackLists {
  std::vector<std::string>* codes = nullptr;  // both null for a rack the atelier does not have
  std::vector<std::string>* prices = nullptr;
};
AtelierRackLists atelierRackLists(Atelier& atelier, int kind, int rack);
int atelierRackCapacity(const Atelier& atelier, int kind);
stage::Clip& atelierRackClip(Atelier& atelier, int kind, int rack);  // mc_clothrack<r> / mc_sundryrack<r>
// The small picture of item (type, number) in slot `slot` of the rack, then the pop-up refilled.
void atelierRackCustomerAddClip(Atelier& atelier, int kind, int type, int rack, int slot, int number);
// The item of the slot (from 1) taken off: the rack's pictures out, the entry out of both lists, the
// pop-up refilled. The rack stays undrawn until its caller draws it again.
void atelierClothRackRemoveProc(Atelier& atelier, int rack, int slot);
// Every picture taken off the rack; the lists stay.
void atelierClothRackRemoveProc2(Atelier& atelier, int rack, int slot);
// Flips the auto-move switch (1 on, 0 off).
void colthAutoModeChangeProc(Atelier& atelier);

// ---- The rack pop-up (mc_clothrackclip).
stage::Clip& clothrackClip(Atelier& atelier);
// Once a run: its tabs, slots and chooser armed, shut at rest.
void rackPopupInitSet(Atelier& atelier);
// Shut at once and at rest, with no motion and no sound, the guide blank (other drawers and the bar's
// buttons close it so).
void clothrackCloseNow(Atelier& atelier);
void mcClothrackClose(Atelier& atelier);
// One frame of the slide, and its end.
void clothrackMove(Atelier& atelier);
void clothrackRemoveListener(Atelier& atelier);
// The category (1 cloth, 2 sundry) and rack chosen: tabs, chooser and list set.
void clothrackCategoryBtnSet(Atelier& atelier, int category, int rack);
// The list refilled from the rack's working copy.
void clothrackViewProc(Atelier& atelier, int category, int rack);
void clothrackReset(Atelier& atelier);
// The store-rack selector and the guide that names the floor rack, while the floor is the target.
void clothrackclipView(Atelier& atelier);
// Tab presses: category tabs (rack 0) and rack tabs.
void mcClothrackCategoryTab(Atelier& atelier, int category, int rack);
// The pop-up's large pictures taken out (slots 1..tempStoreClothRackLenthNum).
void clothRackPopUpRemoveProc(Atelier& atelier);

// ---- Moves out of the atelier.
// A slot's press (1..9): the item goes to its kind's target, or a guide says there is no room.
void mcClothrackclipBtnblankProc(Atelier& atelier, int slot);
// The move-target chooser's press: 1 the floor, 2 the warehouse, 3 the second warehouse.
void mcRackclothmoveclipProc(Atelier& atelier, int target);

}  // namespace atelier
