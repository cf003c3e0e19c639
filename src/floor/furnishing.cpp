#include "floor/furnishing.h"

#include <string>

#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "widgets/store_room.h"

namespace salesfloor {

namespace {

constexpr int themeCount = 28;

bool isTheme(int t) {
  return t >= 1 && t <= themeCount;
}

// The fitting room always shows the scene's own picture of its theme, so that its curtain can play.
void salesDressRoomAddClip(SalesFloor& floor, int t) {
  if (!isTheme(t)) return;
  floor.storeclip().at("mc_dressroom1.mc_load").addChild(floor.ddressroom[static_cast<std::size_t>(t)]);
}

// The tiles, panels, racks by store size, fitting room, packing stand and counter.
void storeDecoDraw(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  widgets::StoreFurnishing f;
  f.floors = &g.storeFloorApplyArray;
  f.walls = &g.storeWallpaperApplyArray;
  f.racks = widgets::layoutEntry(g.storeDecoApplyArray, 0);
  f.packingStand = widgets::layoutEntry(g.storeDecoApplyArray, 2);
  f.counter = widgets::layoutEntry(g.storeDecoApplyArray, 3);
  widgets::storeRoomDraw(g.art, floor.storeclip(), g.storeSizeTypNum, f, widgets::RackMask::Moved, false);
  salesDressRoomAddClip(floor, widgets::layoutEntry(g.storeDecoApplyArray, 1));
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
  widgets::storeRoomClear(floor.storeclip(), floor.game.storeSizeTypNum);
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
