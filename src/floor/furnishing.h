// The store's furnishing drawn by decoration theme: floor tiles, walls, racks, fitting room, packing stand
// and counter.
#pragma once

namespace salesfloor {

class SalesFloor;

void storeDecoSet(SalesFloor& floor);    // draws it and adds the area's bonus to the buy chance
void storeDecoReSet(SalesFloor& floor);  // draws it again after a decoration change, without the bonus
// The fitting room of theme t plays its curtain.
void salesDressRoomClipMoveProc(SalesFloor& floor, int theme);

// Takes every furnishing picture off the floor (the redraw's and the tear-down's first half).
void storeDecoRemoveProc(SalesFloor& floor);
// What the map area adds to the day's buy chance, in percent.
int areaBuyChanceBonus(int mapAreaNum);

}  // namespace salesfloor
