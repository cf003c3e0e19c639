// The rack panels' picture family, shared by the panels of the four day scenes: the large picture of an
// item in a slot of a panel (`mc_clothdp<slot>`), and the clear that takes the placed pictures away.
#pragma once

namespace stage {
class Clip;
class Library;
}  // namespace stage

namespace widgets {

inline constexpr int rackPanelSlotMaxNum = 9;

// Places c<type><number> as the only picture of slot 1..9 of the panel; a number outside the type's
// catalogue range places nothing. Returns whether a picture was placed.
bool clothRackPopUpAddClip(stage::Library& art, stage::Clip& panel, int type, int slot, int number);
// Takes the picture out of slots 1..count and sets the count to 0; with the count at 0 it does nothing.
void clothRackPopUpRemoveProc(stage::Clip& panel, int& tempStoreClothRackLenthNum);

}  // namespace widgets
