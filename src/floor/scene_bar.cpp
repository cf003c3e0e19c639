#include "floor/scene_bar.h"

#include <string>

#include "data/limits.h"
#include "day/day_scenes.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "stage/clip.h"
#include "widgets/day_frame.h"

namespace salesfloor {

void clothrackShutIfOpen(SalesFloor& floor) {
  if (floor.clip().child("mc_clothrackclip").x() == 0) clothrackCloseNow(floor);
}

namespace {

// A warehouse's bar button works once its offer has gone (the warehouse is owned).
bool warehouseOwnedOnBar(SalesFloor& floor, int scene) {
  return !floor.clip().child(scene == 23 ? "mc_unlockwarehouse" : "mc_unlockaddwarehouse").visible();
}

}  // namespace

// The bar and the side menus are the day's frame, the same on every scene: these are the day's own steps.
void mcMenuProc(SalesFloor& floor, int n) {
  game::mainclip& g = floor.game;
  if (n == 1) {
    day::salesCloseButtonTap(g, floor.clip().child("btn_move1"));
    return;
  }
  if ((n == 23 || n == 24) && !warehouseOwnedOnBar(floor, n)) return;
  day::salesSceneMoveTap(g, n);
}

void mcMenuclipProc(SalesFloor& floor, int n) {
  stage::Clip& slide = floor.clip().child("mc_menuclip" + std::to_string(n));
  // A second press while the button slides changes nothing.
  if (slide.currentFrame() == 1) floor.menuClipNum = n;
  day::salesSideMenuTap(floor.game, slide);
}

void SalesFloor::mcMenuclipMove(int menu) {
  day::salesSideMenuOpen(game, menu);
}

void mcUnlockwarehouse(SalesFloor& floor, int warehouse) {
  game::mainclip& g = floor.game;
  game::focus0(g);
  stage::Clip& offer = floor.clip().child(warehouse == 1 ? "mc_unlockwarehouse" : "mc_unlockaddwarehouse");
  if (offer.currentFrame() != 2) return;
  warahouseOpenProc(floor, warehouse);
  game::gameEffectSound(g, 4);
}

void warahouseOpenProc(SalesFloor& floor, int warehouse) {
  game::mainclip& g = floor.game;
  const bool first = warehouse == 1;
  g.shopItemTyp = 6;
  g.shopItemNo = first ? 2 : 7;
  if (g.gameLanguage == "ko") g.shopItemName = first ? "창고 개설" : "추가 창고 개설";
  if (g.gameLanguage == "en") g.shopItemName = first ? "Open Warehouse" : "Opening additional warehouse";
  g.shopItemPriceTyp = 2;
  g.shopItemPrice = first ? data::warahouseOpenPriceNum : data::addWarahouseOpenPriceNum;
  g.shopItemNum = 1;
  game::messageMCOpen(g, "shopitembuy");
}

void warehouseUnlockViewSet(SalesFloor& floor, int warehouse) {
  game::mainclip& g = floor.game;
  // The bar of every scene takes in the warehouse just bought.
  widgets::forEachDayScene(g, [&g](stage::Clip& scene, int n) { widgets::dayFrameBarSet(g, scene, n); });
  stage::Clip& scene = floor.clip();
  if (warehouse == 1) {
    scene.child("mc_unlockwarehouse").setVisible(false);
    scene.child("mc_unlockaddwarehouse").setVisible(true);
    scene.child("mc_unlockaddwarehouse").gotoAndStop(2);
  } else if (warehouse == 2) {
    scene.child("mc_unlockaddwarehouse").setVisible(false);
  }
}

void pointSet(SalesFloor& floor) {
  game::topUiPointSet(floor.game);
}

}  // namespace salesfloor
