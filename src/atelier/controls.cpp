// The atelier's controls that lead out of the room or steer the day: the bar, the side menus, the
// warehouse offers, the rack pop-up's store-rack selector, the pause and resume, and the auto-move toggle.
#include <string>

#include "atelier/atelier.h"
#include "atelier/racks.h"
#include "atelier/shell.h"
#include "data/limits.h"
#include "day/day_clock.h"
#include "day/day_scenes.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/shop_purchase.h"
#include "stage/clip.h"
#include "widgets/day_frame.h"

namespace atelier {

using game::mainclip;

namespace {

stage::Clip& offer(Atelier& a, int warehouse) {
  return a.clip().child(warehouse == 1 ? "mc_unlockwarehouse" : "mc_unlockaddwarehouse");
}

// While any side menu slides, its menu is about to open: a second one would open another on top.
bool sideMenuSliding(Atelier& a) {
  for (int m : widgets::dayFrameMenus)
    if (a.clip().child("mc_menuclip" + std::to_string(m)).currentFrame() != 1) return true;
  return false;
}

// The manager's motion stops on its first frame while the decoration screen lies over the room.
void managerStill(Atelier& a) {
  stage::Clip& seat = a.atelierclip().child("mc_staff5");
  if (a.atelierStaffNum5 <= 0 && seat.currentFrame() <= 1) return;
  if (stage::Clip* motion = seat.findAt("mc_char.mc_char")) motion->gotoAndStop(1);
}

}  // namespace

void atelierPanelsSnapShut(Atelier& atelier) {
  stage::Clip& scene = atelier.clip();
  stage::Clip& box = scene.child("mc_materialboxclip");
  if (atelier.materialbox.isOpen(box)) atelier.materialbox.snapShut(box);
  stage::Clip& desk = scene.child("mc_clothdeskclip");
  if (atelier.clothdesk.isOpen(desk)) atelier.clothdesk.snapShut(desk);
  stage::Clip& popup = scene.child("mc_clothrackclip");
  if (atelier.clothrack.isOpen(popup)) {
    if (stage::Clip* guide = popup.find("mc_clothmoveguide")) guide->gotoAndStop(1);
    atelier.clothrack.snapShut(popup);
  }
}

void mcMenuclipProc(Atelier& atelier, int menu) {
  mainclip& game = atelier.game;
  game::focus0(game);
  atelierPanelsSnapShut(atelier);
  if (sideMenuSliding(atelier)) return;
  atelier.menuClipNum = menu;
  atelier.clip().child("mc_menuclip" + std::to_string(menu)).gotoAndPlay(2);
  if (menu == 3) managerStill(atelier);
  game::gameEffectSound(game, 9);
}

// The menu opens over the day, which goes on underneath.
void Atelier::mcMenuclipMove(int menu) {
  day::salesSideMenuOpen(game, menu);
}

void mcMenuProc(Atelier& atelier, int target) {
  mainclip& game = atelier.game;
  game::focus0(game);
  if (target == 1) {
    atelierPanelsSnapShut(atelier);
    // The way out works during a tutorial too.
    day::salesCloseButtonTap(game, atelier.clip().child("btn_move1"));
    return;
  }
  if (game.isTutorialModeNum != 0) return;
  if ((target == 23 || target == 24) && offer(atelier, target - 22).visible()) return;
  atelierPanelsSnapShut(atelier);
  day::salesSceneMoveTap(game, target);
}

void mcUnlockwarehouse(Atelier& atelier, int warehouse) {
  game::focus0(atelier.game);
  if (offer(atelier, warehouse).currentFrame() != 2) return;
  warahouseOpenProc(atelier, warehouse);
  game::gameEffectSound(atelier.game, 4);
}

void warahouseOpenProc(Atelier& atelier, int warehouse) {
  if (rules::warehouseOfferSelectSet(atelier.game, warehouse == 1 ? 2 : 7))
    game::messageMCOpen(atelier.game, "shopitembuy");
}

void warehouseOfferSet(Atelier& atelier) {
  const mainclip& game = atelier.game;
  stage::Clip& first = offer(atelier, 1);
  first.setVisible(game.warehouseHoldNum == 0);
  if (game.warehouseHoldNum == 0) {
    const bool buyable = game.qmGameLevelNum >= 3;
    first.gotoAndStop(buyable ? 2 : 1);
    first.child("txt_level").setText(buyable ? std::to_string(data::warahouseOpenPriceNum) : "3");
  }
  stage::Clip& second = offer(atelier, 2);
  second.setVisible(game.warehouseAddHoldNum == 0);
  if (game.warehouseAddHoldNum == 0) {
    second.gotoAndStop(game.warehouseHoldNum != 0 ? 2 : 1);
    if (second.currentFrame() == 1) game::languageFrame(atelier.game, second.child("mc_textclip"));
  }
}

void warehouseUnlockViewSet(Atelier& atelier, int warehouse) {
  if (warehouse == 1) {
    offer(atelier, 1).setVisible(false);
    offer(atelier, 2).setVisible(true);
    offer(atelier, 2).gotoAndStop(2);
  } else if (warehouse == 2) {
    offer(atelier, 2).setVisible(false);
  }
}

void mcRackSelectclip(Atelier& atelier) {
  mainclip& game = atelier.game;
  game::focus0(game);
  game::gameEffectSound(game, 4);
  stage::Clip& selector = atelier.clip().at("mc_clothrackclip.mc_rackselectclip");
  // The next floor rack of the kind on view, round to the first after the last the floor has.
  if (atelier.clothRackCategoryNum == atelierRackCloth) {
    if (++atelier.clothMoveSelectNum > game.storeClothRackHoldNum) atelier.clothMoveSelectNum = 1;
    selector.gotoAndStop("c" + std::to_string(atelier.clothMoveSelectNum));
  } else if (atelier.clothRackCategoryNum == atelierRackSundry) {
    if (++atelier.sundryMoveSelectNum > game.storeSundryRackHoldNum) atelier.sundryMoveSelectNum = 1;
    selector.gotoAndStop("s" + std::to_string(atelier.sundryMoveSelectNum));
  }
  clothrackclipView(atelier);
}

void shellFrameArm(Atelier& atelier) {
  Atelier* a = &atelier;
  day::salesSceneFrameArm(atelier.game, atelier.clip(), 22,
                          {[a](int m) { mcMenuclipProc(*a, m); }, [a](int m) { a->mcMenuclipMove(m); },
                           [a](int n) { mcMenuProc(*a, n); }});
}

void shellInitSet(Atelier& atelier) {
  stage::Clip& scene = atelier.clip();
  Atelier* a = &atelier;
  scene.child("mc_unlockwarehouse").onPress([a](stage::PointerEvent&) { mcUnlockwarehouse(*a, 1); });
  scene.child("mc_unlockaddwarehouse").onPress([a](stage::PointerEvent&) { mcUnlockwarehouse(*a, 2); });
  scene.child("mc_clothautomoveclip").onPress([a](stage::PointerEvent&) { mcClothautomoveclip(*a); });
  if (stage::Clip* selector = scene.findAt("mc_clothrackclip.mc_rackselectclip.btn_blank"))
    selector->onPress([a](stage::PointerEvent&) { mcRackSelectclip(*a); });
  shellFrameArm(atelier);
}

}  // namespace atelier
