// The warehouse's rack panel: it slides in from the left and shows one rack in nine slots with large
// pictures and prices; its tabs pick the category and rack; a tapped slot sends the item to the floor rack
// chosen, or onto the delivery truck when it is the order's item.
#pragma once

namespace warehouse {

class Warehouse;

// Direction 2 opens on (category 1 cloth / 2 sundry, rack), 1 shuts.
void clothrackMoveStart(Warehouse& w, int direction, int category, int rack);
// Shut at once, without a slide, when it stands open (a tab to another scene, the day's close).
void clothrackShutNow(Warehouse& w);
void clothrackRemoveListener(Warehouse& w);
void clothrackCategoryBtnSet(Warehouse& w, int category, int rack);
void clothrackViewProc(Warehouse& w, int category, int rack);
void clothrackclipView(Warehouse& w);
// A category tab (rack 0) or a rack button.
void mcClothrackCategoryTab(Warehouse& w, int category, int rack);
void mcClothrackclipBtnblankProc(Warehouse& w, int slot);
void mcRackclothmoveclip(Warehouse& w);
void mcRackSelectclip(Warehouse& w);
// Takes out the pictures of every slot the last view filled and sets the count to 0 (racks.cpp).
void clothRackPopUpRemoveProc(Warehouse& w);
// Once, when the scene is built: the panel's controls armed.
void rackPanelInitSet(Warehouse& w);
void rackPanelLanguageSet(Warehouse& w);

}  // namespace warehouse
