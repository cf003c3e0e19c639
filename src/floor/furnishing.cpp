#include "floor/furnishing.h"

#include <string>

#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace salesfloor {

namespace {

constexpr int themeCount = 28;

bool isTheme(int t) {
  return t >= 1 && t <= themeCount;
}

int themeAt(const std::vector<int>& list, std::size_t index) {
  return index < list.size() ? list[index] : 0;
}

// One new picture of `kind` in theme t, on top of what the holder holds.
void addThemePicture(SalesFloor& floor, stage::Clip& holder, const std::string& kind, int t) {
  if (!isTheme(t)) return;
  holder.addChild(floor.game.art.create(kind + std::to_string(t)));
}

stage::Clip& rack(SalesFloor& floor, const char* kind, int r) {
  return floor.storeclip().child(kind + std::to_string(r));
}

void salesFloorAddClip(SalesFloor& floor, int n, int t) {
  addThemePicture(floor, floor.storeclip().child("mc_floor" + std::to_string(n)), "floor", t);
}

void salesWallpaperAddClip(SalesFloor& floor, int n, int t) {
  addThemePicture(floor, floor.storeclip().child("mc_wallpaper" + std::to_string(n)), "wallpaper", t);
}

// The rack's mask sits elsewhere for the one theme whose rack stands on a narrower frame.
void salesClothRackAddClip(SalesFloor& floor, int r, int t) {
  stage::Clip& holder = rack(floor, "mc_clothrack", r);
  holder.child("mc_mask").setPos(-91, -121);
  addThemePicture(floor, holder.child("mc_load"), "clothrack", t);
  addThemePicture(floor, holder.child("mc_load2"), "clothracktop", t);
  if (t == 6) holder.child("mc_mask").setPos(-71, -119);
}

void salesSundryRackAddClip(SalesFloor& floor, int r, int t) {
  addThemePicture(floor, rack(floor, "mc_sundryrack", r).child("mc_load"), "sundryrack", t);
}

// The fitting room always shows the scene's own picture of its theme, so that its curtain can play.
void salesDressRoomAddClip(SalesFloor& floor, int t) {
  if (!isTheme(t)) return;
  floor.storeclip().at("mc_dressroom1.mc_load").addChild(floor.ddressroom[static_cast<std::size_t>(t)]);
}

void salesPackingStandAddClip(SalesFloor& floor, int t) {
  addThemePicture(floor, floor.storeclip().at("mc_packingstand1.mc_load"), "packingstand", t);
}

void salesCounterAddClip(SalesFloor& floor, int t) {
  addThemePicture(floor, floor.storeclip().at("mc_counter1.mc_load"), "counter", t);
}

void showRack(SalesFloor& floor, const char* kind, int r, bool shown) {
  rack(floor, kind, r).setVisible(shown);
  floor.storeclip().child(std::string("btn_blank_") + (kind + 3) + std::to_string(r)).setVisible(shown);
}

// The racks a store size has: cloth racks 1..2 (3 from size 2), sundry rack 1 (2 at size 3).
int clothRacksOf(int size) {
  return size >= 2 ? 3 : 2;
}
int sundryRacksOf(int size) {
  return size >= 3 ? 2 : 1;
}
bool isStoreSize(int size) {
  return size >= 1 && size <= 3;
}

// Steps 1 to 4 of the drawing: tiles, panels, racks by store size, fitting room, packing stand, counter.
void storeDecoDraw(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  for (int n = 1; n <= g.currentStoreFloorMaxNum; ++n)
    salesFloorAddClip(floor, n, themeAt(g.storeFloorApplyArray, static_cast<std::size_t>(n - 1)));
  for (int n = 1; n <= g.currentStoreWallpaperMaxNum; ++n)
    salesWallpaperAddClip(floor, n, themeAt(g.storeWallpaperApplyArray, static_cast<std::size_t>(n - 1)));
  const int size = g.storeSizeTypNum;
  if (isStoreSize(size)) {
    const int racks = themeAt(g.storeDecoApplyArray, 0);
    for (int r = 1; r <= 3; ++r) {
      const bool shown = r <= clothRacksOf(size);
      showRack(floor, "mc_clothrack", r, shown);
      if (shown) salesClothRackAddClip(floor, r, racks);
    }
    for (int r = 1; r <= 2; ++r) {
      const bool shown = r <= sundryRacksOf(size);
      showRack(floor, "mc_sundryrack", r, shown);
      if (shown) salesSundryRackAddClip(floor, r, racks);
    }
  }
  salesDressRoomAddClip(floor, themeAt(g.storeDecoApplyArray, 1));
  salesPackingStandAddClip(floor, themeAt(g.storeDecoApplyArray, 2));
  salesCounterAddClip(floor, themeAt(g.storeDecoApplyArray, 3));
}

}  // namespace

int areaBuyChanceBonus(int mapAreaNum) {
  if (mapAreaNum >= 1 && mapAreaNum <= 5) return 5;
  if (mapAreaNum >= 6 && mapAreaNum <= 9) return 10;
  return 0;
}

void storeDecoSet(SalesFloor& floor) {
  storeDecoDraw(floor);
  // The largest store starts the day higher up, so its front shows.
  if (floor.game.storeSizeTypNum == 3) floor.storeclip().setY(-50);
  floor.customerClothBuyPer += areaBuyChanceBonus(floor.game.mapAreaNum);
}

// A holder found empty (its theme was none) is passed over.
void storeDecoRemoveProc(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  stage::Clip& view = floor.storeclip();
  for (int n = 1; n <= g.currentStoreFloorMaxNum; ++n)
    view.child("mc_floor" + std::to_string(n)).clearChildren();
  for (int n = 1; n <= g.currentStoreWallpaperMaxNum; ++n)
    view.child("mc_wallpaper" + std::to_string(n)).clearChildren();
  const int size = g.storeSizeTypNum;
  if (isStoreSize(size)) {
    for (int r = 1; r <= clothRacksOf(size); ++r) {
      rack(floor, "mc_clothrack", r).child("mc_load").clearChildren();
      rack(floor, "mc_clothrack", r).child("mc_load2").clearChildren();
    }
    for (int r = 1; r <= sundryRacksOf(size); ++r)
      rack(floor, "mc_sundryrack", r).child("mc_load").clearChildren();
  }
  for (const char* fixture : {"mc_dressroom1.mc_load", "mc_packingstand1.mc_load", "mc_counter1.mc_load"})
    view.at(fixture).clearChildren();
}

void storeDecoReSet(SalesFloor& floor) {
  storeDecoRemoveProc(floor);
  storeDecoDraw(floor);
}

void salesDressRoomClipMoveProc(SalesFloor& floor, int theme) {
  if (!isTheme(theme)) return;
  floor.ddressroom[static_cast<std::size_t>(theme)]->gotoAndPlay(2);
}

}  // namespace salesfloor
