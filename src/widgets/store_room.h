// The boutique's room (room.xml) as the sales floor, the decoration screen and the staff screen show
// it: its layout for a store size, and its furnishing drawn by decoration theme into the holders' layers.
#pragma once

#include <vector>

namespace stage {
class Clip;
class Library;
}  // namespace stage

namespace widgets {

// Tiles and wall panels in use at store size 1, 2 or 3 (36, 49, 64 and 12, 14, 16); 0 for another size.
int storeRoomTiles(int storeSize);
int storeRoomPanels(int storeSize);
// Cloth racks (2, 3, 3) and sundry racks (1, 1, 2) of a store size.
int storeRoomClothRacks(int storeSize);
int storeRoomSundryRacks(int storeSize);

// Shows the tiles, panels, plain ring pieces and racks of the size, sets the border and the caps on the
// size's frame and moves the pieces that stand elsewhere in a larger store (those the room holds); another
// size changes nothing.
void storeRoomLayoutSet(stage::Clip& room, int storeSize);
// Moves the packing stand and the counter alone to where a store of `storeSize` has them.
void storeRoomFrontRowPlace(stage::Clip& room, int storeSize);

// The builders: each adds one new picture of theme t (1..28) on top of its holder's layer and removes
// nothing; any other t adds nothing.
void storeFloorAddClip(stage::Library& art, stage::Clip& room, int tile, int t);
void storeWallpaperAddClip(stage::Library& art, stage::Clip& room, int panel, int t);
// A cloth rack draws its body into mc_load and its top into mc_load2; rack theme 6 stands on a narrower
// frame, which its mask follows: the sales floor moves the mask, a preview shows it only for theme 6.
enum class RackMask { Moved, ShownFor6 };
void storeClothRackAddClip(stage::Library& art, stage::Clip& room, int rack, int t, RackMask mask);
void storeSundryRackAddClip(stage::Library& art, stage::Clip& room, int rack, int t);
void storeDressRoomAddClip(stage::Library& art, stage::Clip& room, int t);
void storePackingStandAddClip(stage::Library& art, stage::Clip& room, int t);
void storeCounterAddClip(stage::Library& art, stage::Clip& room, int t);

// A layout's design at a tile or panel index from 0; 0 (none) beyond the list.
int layoutEntry(const std::vector<int>& layout, int index);
// The first tile (panel) 1..max whose layout entry is not `design`; 0 when every one shows it.
int firstPieceWithout(const std::vector<int>& layout, int max, int design);

// Takes the picture off a holder's layer; an empty layer is passed over.
void storeRoomLayerClear(stage::Clip& holder);
// The applied furnishing of the store: a theme per tile and per panel, and the racks', fitting room's,
// packing stand's and counter's themes. A missing entry reads as 0, which draws nothing.
struct StoreFurnishing {
  const std::vector<int>* floors = nullptr;
  const std::vector<int>* walls = nullptr;
  int racks = 0, dressRoom = 0, packingStand = 0, counter = 0;
};
// The racks' layers of the size, both layers of a cloth rack; the fixtures' and tiles' apart.
void storeRoomRacksClear(stage::Clip& room, int storeSize);
// Every tile and panel of the size, every rack of the size, the packing stand and the counter; the
// fitting room too unless the caller draws its own.
void storeRoomDraw(stage::Library& art, stage::Clip& room, int storeSize, const StoreFurnishing& f,
                   RackMask mask, bool dressRoom = true);
void storeRoomClear(stage::Clip& room, int storeSize);

}  // namespace widgets
