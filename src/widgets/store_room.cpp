/*
 * Lays out and furnishes a store room whose size, 1 to 3, decides how many tiles, panels and racks
 * are in use. The count functions are the shared source for layout, drawing and clearing, so these
 * three agree as long as they get the same size. Drawing goes through small builders that stack a
 * themed picture on a holder's layer. Because they only add, a redraw needs storeRoomClear first,
 * or the old pictures stay underneath.
 */
#include "widgets/store_room.h"

#include <string>
#include <string_view>

#include "stage/clip.h"
#include "stage/library.h"

namespace widgets {

namespace {

using stage::Clip;

// The art library is asked only for themes 1 to this number, so raising it requires pictures of
// the new number for every stem passed to addTheme.
constexpr int themeCount = 28;

bool isTheme(int t) {
  return t >= 1 && t <= themeCount;
}
bool isStoreSize(int size) {
  return size >= 1 && size <= 3;
}

struct Pos {
  double x, y;
};

// Where the pieces that move with the store's size stand, for sizes 1, 2 and 3. The sales floor's
// mannequins are mc_clothrack4 and mc_sundryrack3, a preview's mc_mannequin1 and mc_mannequin2.
struct SizedPiece {
  const char* name;
  Pos at[3];
};
// Each row is indexed by size - 1. A new piece added here is moved by storeRoomLayoutSet, but
// storeRoomFrontRowPlace picks its two by name.
constexpr SizedPiece sizedPieces[] = {
    {"mc_staff1", {{340, 410}, {340, 460}, {340, 510}}},
    {"mc_staff2", {{560, 291}, {590, 300}, {600, 300}}},
    {"mc_staff3", {{262, 290}, {245, 332}, {206, 361}}},
    {"mc_staff4", {{324, 329}, {307, 371}, {268, 400}}},
    {"mc_clothrack4", {{421, 375}, {431, 423}, {475, 451}}},
    {"mc_mannequin1", {{421, 375}, {431, 423}, {475, 451}}},
    {"mc_sundryrack3", {{466, 352}, {468, 401}, {512, 429}}},
    {"mc_mannequin2", {{466, 352}, {468, 401}, {512, 429}}},
    {"mc_dressroom1", {{5, 119}, {-45, 144}, {-95, 169}}},
    {"mc_packingstand1", {{225, 340}, {208, 382}, {169, 411}}},
    {"mc_counter1", {{284, 373}, {267, 415}, {228, 444}}},
};

// Shows from..shownTo and hides the rest up to `to`; a shownTo below `from` hides the whole range.
void showRange(Clip& room, const std::string& stem, int from, int to, int shownTo) {
  for (int n = from; n <= to; ++n) room.child(stem + std::to_string(n)).setVisible(n <= shownTo);
}

void addTheme(stage::Library& art, Clip& layer, const std::string& stem, int t) {
  if (isTheme(t)) layer.addChild(art.create(stem + std::to_string(t)));
}

Clip& numbered(Clip& room, const char* stem, int n) {
  return room.child(stem + std::to_string(n));
}

// A null list reads like an empty one: theme 0, which addTheme ignores.
int themeAt(const std::vector<int>* list, int index) {
  return list ? layoutEntry(*list, index) : 0;
}

}  // namespace

int layoutEntry(const std::vector<int>& layout, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < layout.size()
             ? layout[static_cast<std::size_t>(index)]
             : 0;
}

// Layout {4, 4, 2} with design 4 gives 3. Entries beyond the list read as 0, so for a design other
// than 0 a short list gives its first missing place, if max reaches that far.
int firstPieceWithout(const std::vector<int>& layout, int max, int design) {
  for (int t = 1; t <= max; ++t)
    if (layoutEntry(layout, t - 1) != design) return t;
  return 0;
}

int storeRoomTiles(int size) {
  // Size 2 adds 13 to the first 36 for 49, and size 3 adds 15 more for 64.
  return isStoreSize(size) ? 36 + (size >= 2 ? 13 : 0) + (size == 3 ? 15 : 0) : 0;
}
int storeRoomPanels(int size) {
  return isStoreSize(size) ? 10 + 2 * size : 0;
}
int storeRoomClothRacks(int size) {
  return isStoreSize(size) ? (size >= 2 ? 3 : 2) : 0;
}
int storeRoomSundryRacks(int size) {
  return isStoreSize(size) ? (size == 3 ? 2 : 1) : 0;
}

// Only the pieces beyond size 1 are switched, as the first 36 tiles and 12 panels are in use at
// every size. At size 2, tiles 37..49 and panels 13 and 14 show, with plain floor pieces 1..13 and
// plain wallpaper pieces 1 and 2.
void storeRoomLayoutSet(Clip& room, int size) {
  if (!isStoreSize(size)) return;
  const int tiles = storeRoomTiles(size), panels = storeRoomPanels(size);
  showRange(room, "mc_floor", 37, 64, tiles);
  showRange(room, "mc_wallpaper", 13, 16, panels);
  showRange(room, "mc_defaultfloor", 1, 28, tiles - 36);
  showRange(room, "mc_defaultwallpaper", 1, 4, panels - 12);
  room.child("mc_defaultround").gotoAndStop(size);
  room.child("mc_caps").gotoAndStop(size);
  const auto i = static_cast<std::size_t>(size - 1);
  // Rooms hold different sets of these pieces, so each is looked up with find and passed over when
  // absent.
  for (const SizedPiece& p : sizedPieces)
    if (Clip* piece = room.find(p.name)) piece->setPos(p.at[i].x, p.at[i].y);
  for (const char* name : {"mc_clothrack3", "btn_blank_clothrack3"})
    if (Clip* c = room.find(name)) c->setVisible(size >= 2);
  for (const char* name : {"mc_sundryrack2", "btn_blank_sundryrack2"})
    if (Clip* c = room.find(name)) c->setVisible(size == 3);
}

void storeRoomFrontRowPlace(Clip& room, int size) {
  if (!isStoreSize(size)) return;
  const auto i = static_cast<std::size_t>(size - 1);
  for (const SizedPiece& p : sizedPieces)
    if (std::string_view(p.name) == "mc_packingstand1" || std::string_view(p.name) == "mc_counter1")
      room.child(p.name).setPos(p.at[i].x, p.at[i].y);
}

void storeFloorAddClip(stage::Library& art, Clip& room, int tile, int t) {
  addTheme(art, numbered(room, "mc_floor", tile).child("mc_load"), "floor", t);
}

void storeWallpaperAddClip(stage::Library& art, Clip& room, int panel, int t) {
  addTheme(art, numbered(room, "mc_wallpaper", panel).child("mc_load"), "wallpaper", t);
}

// The mask is set before the theme is checked, so a rack with no theme still has its mask moved or
// hidden.
void storeClothRackAddClip(stage::Library& art, Clip& room, int rack, int t, RackMask mask) {
  Clip& holder = numbered(room, "mc_clothrack", rack);
  Clip& m = holder.child("mc_mask");
  if (mask == RackMask::Moved)
    m.setPos(t == 6 ? -71 : -91, t == 6 ? -119 : -121);
  else
    m.setVisible(false);
  if (!isTheme(t)) return;
  addTheme(art, holder.child("mc_load"), "clothrack", t);
  addTheme(art, holder.child("mc_load2"), "clothracktop", t);
  // The mask was hidden above, so a preview changing from theme 6 to another does not keep it.
  if (mask == RackMask::ShownFor6 && t == 6) m.setVisible(true);
}

void storeSundryRackAddClip(stage::Library& art, Clip& room, int rack, int t) {
  addTheme(art, numbered(room, "mc_sundryrack", rack).child("mc_load"), "sundryrack", t);
}

void storeDressRoomAddClip(stage::Library& art, Clip& room, int t) {
  addTheme(art, room.at("mc_dressroom1.mc_load"), "dressroom", t);
}

void storePackingStandAddClip(stage::Library& art, Clip& room, int t) {
  addTheme(art, room.at("mc_packingstand1.mc_load"), "packingstand", t);
}

void storeCounterAddClip(stage::Library& art, Clip& room, int t) {
  addTheme(art, room.at("mc_counter1.mc_load"), "counter", t);
}

void storeRoomLayerClear(Clip& holder) {
  holder.clearChildren();
}

// Give the size the room was drawn at: clearing a size 3 room as size 2 would leave the picture on
// sundry rack 2.
void storeRoomRacksClear(Clip& room, int size) {
  for (int r = 1; r <= storeRoomClothRacks(size); ++r) {
    storeRoomLayerClear(numbered(room, "mc_clothrack", r).child("mc_load"));
    storeRoomLayerClear(numbered(room, "mc_clothrack", r).child("mc_load2"));
  }
  for (int r = 1; r <= storeRoomSundryRacks(size); ++r)
    storeRoomLayerClear(numbered(room, "mc_sundryrack", r).child("mc_load"));
}

// Tiles and panels count from 1 but their lists from 0, hence n - 1. All racks, cloth and sundry,
// share the one theme f.racks. With dressRoom false the fitting room's layer is left as it is.
void storeRoomDraw(stage::Library& art, Clip& room, int size, const StoreFurnishing& f, RackMask mask,
                   bool dressRoom) {
  for (int n = 1; n <= storeRoomTiles(size); ++n) storeFloorAddClip(art, room, n, themeAt(f.floors, n - 1));
  for (int n = 1; n <= storeRoomPanels(size); ++n)
    storeWallpaperAddClip(art, room, n, themeAt(f.walls, n - 1));
  for (int r = 1; r <= storeRoomClothRacks(size); ++r) storeClothRackAddClip(art, room, r, f.racks, mask);
  for (int r = 1; r <= storeRoomSundryRacks(size); ++r) storeSundryRackAddClip(art, room, r, f.racks);
  if (dressRoom) storeDressRoomAddClip(art, room, f.dressRoom);
  storePackingStandAddClip(art, room, f.packingStand);
  storeCounterAddClip(art, room, f.counter);
}

// Unlike storeRoomDraw, this has no switch for the fitting room: its layer is emptied even when
// the caller drew it separately.
void storeRoomClear(Clip& room, int size) {
  for (int n = 1; n <= storeRoomTiles(size); ++n)
    storeRoomLayerClear(numbered(room, "mc_floor", n).child("mc_load"));
  for (int n = 1; n <= storeRoomPanels(size); ++n)
    storeRoomLayerClear(numbered(room, "mc_wallpaper", n).child("mc_load"));
  storeRoomRacksClear(room, size);
  for (const char* fixture : {"mc_dressroom1.mc_load", "mc_packingstand1.mc_load", "mc_counter1.mc_load"})
    storeRoomLayerClear(room.at(fixture));
}

}  // namespace widgets
