// The warehouse's rack panel: it slides in from the left and shows one rack in nine slots with large
// pictures and prices; its tabs pick the category and rack; a tapped slot sends the item to the floor rack
// chosen, or onto the delivery truck when it is the order's item.
#pragma once

namespace stage {
class Clip;
}

namespace warehouse {

class Warehouse;

inline constexpr int panelCloth = 1;   // the category of the cloth racks
inline constexpr int panelSundry = 2;  // the category of the sundry shelves

// Direction 2 opens on (category 1 cloth / 2 sundry, rack), 1 shuts.
void clothrackMoveStart(Warehouse& w, int direction, int category, int rack);
// Shut at once, without a slide, when it stands open (a tab to another scene, the day's close).
void clothrackShutNow(Warehouse& w);
void clothrackRemoveListener(Warehouse& w);
void clothrackCategoryBtnSet(Warehouse& w, int category, int rack);
void clothrackViewProc(Warehouse& w, int category, int rack);
// The nine slots at rest: prices emptied and hidden, tap areas hidden (the pictures stay).
void clothrackReset(Warehouse& w);
// The selector and the guide for the category shown and its mode.
void clothrackclipView(Warehouse& w);
// One frame of the slide.
void clothrackMove(Warehouse& w);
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

// Whether the truck waits with an order, so that goods can be loaded: the one answer the opening, the mode
// button and a slot tap all follow (a warehouse's own truck picture may lag behind a trip).
bool truckLoadable(const Warehouse& w);
// The panel's mode button (frame 1 to the floor, 2 onto the truck), target selector and guide.
stage::Clip& modeButton(Warehouse& w);
stage::Clip& targetSelector(Warehouse& w);
stage::Clip& moveGuide(Warehouse& w);
// The mode button on the mode's frame, its words in the player's language.
void modeButtonShow(Warehouse& w, int mode);

}  // namespace warehouse
