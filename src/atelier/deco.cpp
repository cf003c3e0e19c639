// The atelier's decoration: the applied floor and wallpaper on every tile and wall panel, and the frames of
// the material box and the cloth desk.
#include <algorithm>
#include <string>

#include "atelier/atelier.h"
#include "atelier/shell.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "widgets/item_picture.h"

namespace atelier {

namespace {

// What the room's art holds: a 6 x 6 floor and six panels on each of its two walls; designs 1..18 of
// floor and wallpaper, 1..10 of box and desk.
constexpr int floorHolderNum = 36, wallpaperHolderNum = 12;
constexpr int designMaxNum = 18, fixtureMaxNum = 10;

int tilesOf(const game::mainclip& game) {
  return std::clamp(game.currentAtelierFloorMaxNum, 0, floorHolderNum);
}
int panelsOf(const game::mainclip& game) {
  return std::clamp(game.currentAtelierWallpaperMaxNum, 0, wallpaperHolderNum);
}

stage::Clip& holder(Atelier& a, const char* kind, int k) {
  return a.atelierclip().child(kind + std::to_string(k));
}

void addDesign(Atelier& a, stage::Clip& holder, const char* picture, int design) {
  if (design < 1 || design > designMaxNum) return;
  holder.addChild(a.game.art.create(picture + std::to_string(design)));
}

void layAll(Atelier& a) {
  const game::mainclip& game = a.game;
  for (int k = 1; k <= tilesOf(game); ++k) atelierFloorAddClip(a, k, game.atelierFloorApplyNum);
  for (int k = 1; k <= panelsOf(game); ++k) atelierWallpaperAddClip(a, k, game.atelierWallpaperApplyNum);
}

// The box and the desk on their design's frame; a number the art lacks leaves them as they are.
void fixturesSet(Atelier& a) {
  const game::mainclip& game = a.game;
  stage::Clip& room = a.atelierclip();
  if (game.atelierMaterialBoxApplyNum >= 1 && game.atelierMaterialBoxApplyNum <= fixtureMaxNum)
    room.child("mc_materialbox").gotoAndStop("mb" + std::to_string(game.atelierMaterialBoxApplyNum));
  if (game.atelierClothDeskApplyNum >= 1 && game.atelierClothDeskApplyNum <= fixtureMaxNum)
    room.at("mc_clothdesk.mc_desk").gotoAndStop("cd" + std::to_string(game.atelierClothDeskApplyNum));
}

}  // namespace

void atelierFloorAddClip(Atelier& atelier, int tile, int design) {
  addDesign(atelier, holder(atelier, "mc_floor", tile), "afloor", design);
}

void atelierWallpaperAddClip(Atelier& atelier, int panel, int design) {
  addDesign(atelier, holder(atelier, "mc_wallpaper", panel), "awallpaper", design);
}

void atelierDecoRemoveProc(Atelier& atelier) {
  for (int k = 1; k <= tilesOf(atelier.game); ++k) widgets::removeItemClip(holder(atelier, "mc_floor", k));
  for (int k = 1; k <= panelsOf(atelier.game); ++k)
    widgets::removeItemClip(holder(atelier, "mc_wallpaper", k));
}

void atelierDecoSet(Atelier& atelier) {
  stage::Clip& room = atelier.atelierclip();
  room.at("mc_workboard.mc_receiveclip").setVisible(false);
  layAll(atelier);
  const int racks = atelier.game.atelierClothRackHoldNum;
  if (racks == 1 || racks == 2) {
    room.child("mc_clothrack1").setVisible(true);
    room.child("mc_clothrack2").setVisible(racks == 2);
  }
  fixturesSet(atelier);
}

void atelierDecoReSet(Atelier& atelier) {
  atelierDecoRemoveProc(atelier);
  layAll(atelier);
  fixturesSet(atelier);
}

}  // namespace atelier
