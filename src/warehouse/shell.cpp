#include "warehouse/shell.h"

#include <string>

#include "day/day_clock.h"
#include "day/day_scenes.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/shop_purchase.h"
#include "server/rack_save.h"
#include "stage/clip.h"
#include "warehouse/panel.h"
#include "warehouse/racks.h"
#include "warehouse/truck.h"
#include "warehouse/warehouse.h"
#include "widgets/day_frame.h"

namespace warehouse {

using game::mainclip;

namespace {

void languageSet(mainclip& game, stage::Clip* textClip) {
  if (textClip) game::languageFrame(game, *textClip);
}

stage::Clip* offer(Warehouse& w) {
  return w.number == 1 ? &w.clip().child("mc_unlockaddwarehouse") : nullptr;
}

// While any shortcut slides, its menu is about to open: a second one would open another over it.
bool shortcutSliding(Warehouse& w) {
  for (int m : widgets::dayFrameMenus)
    if (w.clip().child("mc_menuclip" + std::to_string(m)).currentFrame() != 1) return true;
  return false;
}

// The bar's button of a scene: btn_move2 the floor ... btn_move5 warehouse 2.
// The offer's state from the holdings: on sale once warehouse 1 is owned, gone once warehouse 2 is.
void offerSet(Warehouse& w) {
  stage::Clip* lock = offer(w);
  if (!lock) return;
  const mainclip& game = w.game;
  lock->setVisible(game.warehouseAddHoldNum == 0);
  if (game.warehouseAddHoldNum != 0) return;
  lock->gotoAndStop(game.warehouseHoldNum > 0 ? 2 : 1);
  if (lock->currentFrame() == 1) languageSet(w.game, &lock->child("mc_textclip"));
}

// The truck at the day's opening: warehouse 1 gives it a new order unless one is waiting; each warehouse
// then shows the order that waits (showing clears the view first, so it holds the order's picture once).
void truckOpeningSet(Warehouse& w) {
  mainclip& game = w.game;
  if (w.number == 1 && game.warehouseHoldNum == 1 &&
      (game.isDeliveryModeNum == 0 || game.isDeliveryModeNum == 1))
    deliveryAvailableArraySet(w);
  else if (game.isDeliveryModeNum == 2)
    deliveryClothDataViewProc(w);
}

}  // namespace

void warehouseSceneBuildSet(Warehouse& w) {
  stage::Clip& scene = w.clip();
  scene.gotoAndStop(1);
  w.menuClipNum = 0;
  w.isSalesWarehouseNum = 0;
  w.isClothMovingNum = 1;
  Warehouse* self = &w;
  if (stage::Clip* lock = offer(w))
    lock->onPress([self](stage::PointerEvent&) { mcUnlockAddwarehouse(*self); });
  // A rack's or shelf's tap opens the panel on it; the panel's close button shuts it.
  warehouseRackTapsArm(w);
  rackPanelInitSet(w);
  shellFrameArm(w);
}

void varInit(Warehouse& w) {
  mainclip& game = w.game;
  w.isClothMovingNum = 1;
  offerSet(w);
  w.warehouseclip().child("mc_closetext").setVisible(false);
  // The room's order board rests for the new day (its guard and retry clip).
  if (game.orderBoardInitSet) game.orderBoardInitSet(game, w.scene());
  if (w.isSalesWarehouseNum != 0) return;

  // The working racks are emptied and taken afresh only here, once a day: an opening that came again the
  // same day would otherwise lose the day's goods (the panel's count goes with them: its pictures came off
  // at the last close).
  w.tempStoreClothRackLenthNum = 0;
  w.menuClipNum = 0;
  w.clip().child("mc_item5effectclip").setVisible(game.salesShopItemUsed[5] == 1);
  truckOpeningSet(w);
  // Warehouse 2's racks are the stored cloth racks 9..16 and sundry shelves 5..8.
  const int clothBase = w.number == 1 ? 0 : warehouseClothRackMaxNum;
  const int sundryBase = w.number == 1 ? 0 : warehouseSundryRackMaxNum;
  for (int k = 1; k <= warehouseClothRackMaxNum; ++k)
    server::storedRackCopy(game, "warehouseClothRackInfoArray" + std::to_string(clothBase + k),
                           w.clothCodes(k), w.clothPrices(k));
  for (int k = 1; k <= warehouseSundryRackMaxNum; ++k)
    server::storedRackCopy(game, "warehouseSundryRackInfoArray" + std::to_string(sundryBase + k),
                           w.sundryCodes(k), w.sundryPrices(k));
  // The owned racks show, and are drawn from their lists.
  warehouseRacksDaySet(w);
  w.isSalesWarehouseNum = 1;
  gameLanguageWarehouseSet(w);
}

void salesWarehouseInitSet(Warehouse& w) {
  varInit(w);
}

// The day's tear-down, in the order each step relies on: the rack pictures come off while the working
// racks still hold the day's goods (the next opening empties them), the truck's order picture, the panel
// shut, the order boards cleared (warehouse 2's last, which then drops the day's orders), and the panel's
// slide and pictures last.
void salesWarehouseOutSet(Warehouse& w) {
  mainclip& game = w.game;
  w.isSalesWarehouseNum = 0;
  warehouseRackRemove(w);
  deliveryClothRemove(w);
  clothrackShutNow(w);
  if (game.orderBoardOutSet) game.orderBoardOutSet(game, w.scene());
  clothrackRemoveListener(w);
  // A slide still under way would never end with its frame step gone, and every opening would wait on
  // it: the panel comes to rest shut.
  if (w.clothrack.isMove == 1) {
    if (stage::Clip* guide = w.rackPanel().find("mc_clothmoveguide")) guide->gotoAndStop(1);
    w.clothrack.snapShut(w.rackPanel());
  }
  clothRackPopUpRemoveProc(w);
}

// The scene's own captions, as they stand at the day's first opening; the bar, the side menus, the clock and
// the mat follow the language by the day's frame, the panel by its own rule.
void gameLanguageWarehouseSet(Warehouse& w) {
  mainclip& game = w.game;
  if (game.gameLanguage != "ko" && game.gameLanguage != "en") return;
  stage::Clip& scene = w.clip();
  languageSet(game, scene.findAt("mc_mat_pause.mc_unpause.mc_textclip"));
  languageSet(game, w.warehouseclip().findAt("mc_closetext.mc_textclip"));
  for (int m : widgets::dayFrameMenus)
    languageSet(game, scene.findAt("mc_menuclip" + std::to_string(m) + ".mc_menuicon"));
  rackPanelLanguageSet(w);
}

void mcMenuclipProc(Warehouse& w, int menu) {
  mainclip& game = w.game;
  game::focus0(game);
  // Mend of the slide race: no shortcut starts while any of the six is still sliding.
  if (shortcutSliding(w)) return;
  w.menuClipNum = menu;
  w.clip().child("mc_menuclip" + std::to_string(menu)).gotoAndPlay(2);
  game::gameEffectSound(game, 9);
}

// The menu opens over the day, which goes on underneath.
void mcMenuclipMove(Warehouse& w, int menu) {
  day::salesSideMenuOpen(w.game, menu);
}

void mcMenuProc(Warehouse& w, int n) {
  mainclip& game = w.game;
  game::focus0(game);
  if (n == 1) {
    day::salesCloseButtonTap(game, w.clip().child("btn_move1"));
    return;
  }
  if (n == w.scene()) return;
  // Warehouse 2 is not reached from warehouse 1 while it is still on offer.
  if (n == 24 && w.number == 1) {
    const stage::Clip* lock = offer(w);
    if (game.warehouseAddHoldNum == 0 || (lock && lock->visible())) return;
  }
  day::salesSceneMoveTap(game, n);
}

void mcUnlockAddwarehouse(Warehouse& w) {
  game::focus0(w.game);
  const stage::Clip* lock = offer(w);
  if (!lock || !lock->visible() || lock->currentFrame() != 2) return;
  addWarahouseOpenProc(w);
  game::gameEffectSound(w.game, 4);
}

void addWarahouseOpenProc(Warehouse& w) {
  if (rules::warehouseOfferSelectSet(w.game, 7)) game::messageMCOpen(w.game, "shopitembuy");
}

// A warehouse bought during the day: warehouse 1 owned puts warehouse 2 on sale, warehouse 2 owned takes
// the offer away and the bar leads there.
void warehouseUnlockViewSet(Warehouse& w) {
  offerSet(w);
}

void shellFrameArm(Warehouse& w) {
  Warehouse* self = &w;
  day::salesSceneFrameArm(
      w.game, w.clip(), w.scene(),
      {[self](int m) { mcMenuclipProc(*self, m); }, [self](int m) { mcMenuclipMove(*self, m); },
       [self](int n) { mcMenuProc(*self, n); }});
}

}  // namespace warehouse
