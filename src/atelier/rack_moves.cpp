// Goods leaving the atelier: a finished item sent on by itself to its kind's target, and the pop-up's tap
// that moves one item off an atelier rack. The floor takes goods through its own rack rule (its lock and
// redraw); a warehouse through the receiver it implements.
#include <cstdlib>
#include <string>

#include "atelier/atelier.h"
#include "atelier/production.h"
#include "atelier/racks.h"
#include "data/cloth.h"
#include "data/limits.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/screen.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "widgets/day_scene.h"
#include "widgets/rack_receiver.h"
#include "widgets/rack_view.h"

namespace atelier {

namespace {

constexpr int targetFloor = 1;

salesfloor::SalesFloor* salesFloor(Atelier& a) {
  return dynamic_cast<salesfloor::SalesFloor*>(a.game.menuMC[21]);
}

// Target 2 the warehouse (scene 23), 3 the second warehouse (scene 24); nothing until that scene takes goods.
widgets::RackReceiver* warehouse(Atelier& a, int target) {
  return dynamic_cast<widgets::RackReceiver*>(widgets::dayScene(a.game, 21 + target));
}

bool warehouseOwned(const game::mainclip& g, int target) {
  return target == 2 ? g.warehouseHoldNum > 0 : g.warehouseAddHoldNum > 0;
}

int floorRackChosen(const Atelier& a, int kind) {
  return kind == atelierRackCloth ? a.clothMoveSelectNum : a.sundryMoveSelectNum;
}

// The bar's button of the scene the goods went to plays from frame 2; the day's bar names its buttons by
// scene (btn_move2 the floor, 4 the warehouse, 5 the second warehouse).
void barNudge(Atelier& a, int target) {
  a.clip()
      .child(target == targetFloor ? "btn_move2"
             : target == 2         ? "btn_move4"
                                   : "btn_move5")
      .gotoAndPlay(2);
}

void managerBusy(Atelier& a) {
  if (a.atelierStaffNum5 > 0) mcStaffActionProc(a, managerSeatNum, 2);
}

void shortageNote(Atelier& a, const char* label) {
  stage::Clip& note = a.clip().child("mc_clothshortage");
  note.gotoAndPlay(label);
  game::languageFrame(a.game, note.at("mc_note.mc_textclip"));
}

// The player's own move of a cloth to the floor is what the first days' tutorials wait for.
void tutorialMoveDone(Atelier& a) {
  game::mainclip& g = a.game;
  if (g.isTutorialModeNum != 1 || g.tutoMC == nullptr || !g.tutorialNextProc) return;
  stage::Clip& window = g.tutoMC->clip();
  if (window.currentFrame() != 3) return;
  if (window.hasLabel("tutorial")) window.gotoAndStop("tutorial");
  g.tutorialNextProc(g, g.tutorialScriptCountNum);
}

}  // namespace

void rackAutoMove(Atelier& a, int kind, int target, int type, int number, std::int64_t price) {
  game::mainclip& g = a.game;
  salesfloor::SalesFloor* floor = salesFloor(a);
  widgets::RackReceiver* w = target == targetFloor ? nullptr : warehouse(a, target);
  // Held back, without a note: the receiving scene is busy, or a delivery board (overseas or express) lies
  // over a warehouse's goods.
  const bool held = target == targetFloor ? floor == nullptr || floor->isClothMovingNum != 1
                                          : (w != nullptr && w->isClothMovingNum != 1) ||
                                                g.gameMenuNum == 7 || g.gameMenuNum == 17;
  if (held) {
    clothDisplayRack(a, kind, type, number, price);
    return;
  }
  a.isClothMovingNum = 0;
  const std::string code = data::clothCode(type, number);
  bool moved = false;
  if (target == targetFloor) {
    moved = code != data::noClothCode &&
            salesfloor::storeRackAddProc(*floor, kind, floorRackChosen(a, kind), code, std::to_string(price));
  } else if (const int rack = w != nullptr ? w->receivingRack(kind) : 0; rack > 0) {
    w->isClothMovingNum = 0;
    w->receiveRackItem(kind, rack, code, std::to_string(price));
    w->isClothMovingNum = 1;
    moved = true;
  }
  if (moved) {
    barNudge(a, target);
    game::gameEffectSound(g, 30);
    managerBusy(a);
  } else {
    clothDisplayRack(a, kind, type, number, price);
    shortageNote(a, target == targetFloor ? "shortage" : "shortage2");
  }
  a.isClothMovingNum = 1;
}

void mcClothrackclipBtnblankProc(Atelier& a, int slot) {
  game::mainclip& g = a.game;
  game::focus0(g);
  stage::Clip& panel = clothrackClip(a);
  stage::Clip& tapArea = panel.child("btn_blank" + std::to_string(slot));
  tapArea.setVisible(false);
  const int kind = a.rackSelectNum;
  const int target = kind == atelierRackCloth ? a.clothMoveModeNum : a.sundryMoveModeNum;
  salesfloor::SalesFloor* floor = target == targetFloor ? salesFloor(a) : nullptr;
  widgets::RackReceiver* w = target == targetFloor ? nullptr : warehouse(a, target);
  const bool targetFree = target == targetFloor
                              ? floor != nullptr && floor->isClothMovingNum == 1
                              : warehouseOwned(g, target) && (w == nullptr || w->isClothMovingNum == 1);
  if ((kind != atelierRackCloth && kind != atelierRackSundry) || a.isClothMovingNum != 1 || !targetFree ||
      a.clothRackCategoryNum != kind) {
    tapArea.setVisible(true);  // refused: the item stays, to be tapped again
    return;
  }
  // Where it would go, before anything changes.
  const int floorRack = floorRackChosen(a, kind);
  const int rack = target == targetFloor
                       ? (salesfloor::storeRackHasRoom(*floor, kind, floorRack) ? floorRack : 0)
                       : (w != nullptr ? w->receivingRack(kind) : 0);
  if (rack == 0) {
    tapArea.setVisible(true);
    if (target == targetFloor) {
      stage::Clip& guide = panel.child("mc_clothmoveguide");
      guide.gotoAndPlay(kind == atelierRackCloth ? "clothshortage" : "sundryshortage");
      game::languageFrame(g, guide.child("mc_textclip"));
    } else {
      shortageNote(a, "shortage2");
    }
    return;
  }
  const int shown = a.clothRackSubMenuNum;
  const AtelierRackLists lists = atelierRackLists(a, kind, shown);
  const auto at = static_cast<std::size_t>(slot - 1);
  if (lists.codes == nullptr || slot < 1 || at >= lists.codes->size()) return;  // an empty slot moves nothing
  const std::string code = (*lists.codes)[at];
  const std::string price = widgets::rackPriceText(at < lists.prices->size() ? (*lists.prices)[at] : "0");
  atelierRackRemoveProc(a, kind, shown, slot);
  if (lists.codes->empty()) atelierRackClip(a, kind, shown).child("mc_cursor").setVisible(false);
  if (target == targetFloor) {
    // The floor clears, appends and draws its rack under its own lock.
    salesfloor::storeRackAddProc(*floor, kind, rack, code, price);
  } else {
    w->isClothMovingNum = 0;
    w->receiveRackItem(kind, rack, code, price);
  }
  atelierRackInfoSet(a, kind, shown);
  barNudge(a, target);
  if (target == targetFloor && kind == atelierRackCloth) tutorialMoveDone(a);
  game::gameEffectSound(g, 30);
  if (w != nullptr) w->isClothMovingNum = 1;
}

}  // namespace atelier
