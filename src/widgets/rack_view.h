// The rack panels' picture family, shared by the panels of the four day scenes: the large picture of an
// item in a slot of a panel (`mc_clothdp<slot>`), and the clear that takes the placed pictures away.
#pragma once

#include <string>
#include <vector>

namespace stage {
class Clip;
class Library;
class Words;
}  // namespace stage

namespace widgets {

inline constexpr int rackPanelSlotMaxNum = 9;

// Places c<type><number> as the only picture of slot 1..9 of the panel; a number outside the type's
// catalogue range places nothing. Returns whether a picture was placed.
bool clothRackPopUpAddClip(stage::Library& art, stage::Clip& panel, int type, int slot, int number);
// Takes the picture out of slots 1..count and sets the count to 0; with the count at 0 it does nothing.
void clothRackPopUpRemoveProc(stage::Clip& panel, int& tempStoreClothRackLenthNum);
// The panel's nine slots at rest: tap areas hidden, price labels emptied and hidden.
void rackPanelReset(stage::Clip& panel);
// Shows a rack's list in the slots (codes and prices side by side): its picture, price and tap area in
// each slot, the first nine only (the others stay in the list, unshown). Returns how many slots it filled.
int rackPanelShow(stage::Library& art, stage::Clip& panel, const std::vector<std::string>& codes,
                  const std::vector<std::string>& prices);
// A panel's tab: rack 0 the category's own tab (btn_category<c>), else the tab of that rack
// (btn_sub<c>_<rack>).
stage::Clip& rackPanelTab(stage::Clip& panel, int category, int rack);
// The floor rack a panel's tap sends goods to: the selector on its frame ("c" or "s" for clothing (category
// 1) or accessories (2), then the rack's number) and the guide at "rackmove", naming the rack as the
// player's language writes it ("Clothing rack 2").
void rackTargetGuideShow(const stage::Words& words, stage::Clip& selector, stage::Clip& guide, int category,
                         int rack, const std::string& language);
// A price as the racks keep it: a whole number of gold, "0" for anything else.
std::string rackPriceText(const std::string& price);

}  // namespace widgets
