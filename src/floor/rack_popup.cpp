/*
 * Runs the sliding panel that shows one floor rack's items and sends a tapped item to a warehouse.
 * rackPopupInitSet attaches the handlers; a tap on a rack or a tab then goes through
 * clothrackCategoryBtnSet, which records the choice, and clothrackViewProc, which draws the items.
 * A slot tap is checked in mcClothrackclipBtnblankProc and carried out by sendToWarehouse.
 * rackClipTypNum and rackClipNo name the rack on show, tempStoreClothRackLenthNum tells the next
 * clear how much was drawn, and isClothMovingNum is the lock, 1 when free.
 */
#include "floor/rack_popup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "data/cloth.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/day_scene.h"
#include "widgets/rack_receiver.h"
#include "widgets/rack_view.h"

namespace salesfloor {

namespace {

constexpr double tapSlack = 5;  // a view moved further than this between press and release was dragged

std::string num(int n) {
  return std::to_string(n);
}

// Rack 0 stands for the category's own tab, 1 and up for the tabs of its racks.
stage::Clip& tab(SalesFloor& floor, int category, int rack) {
  return widgets::rackPanelTab(rackPopupClip(floor), category, rack);
}

stage::Clip& toggle(SalesFloor& floor) {
  return rackPopupClip(floor).child("mc_rackclothmoveclip");
}

void toggleLanguageSet(SalesFloor& floor) {
  stage::Clip& t = toggle(floor);
  for (const char* label : {"mc_textclip1", "mc_textclip2"})
    game::languageFrame(floor.game, t.child(label).child("mc_textclip"));
}

// Each axis is judged by itself against the position kept at the press: a shift of 5 in x and 5 in
// y is still a tap, while 6 in either is a drag.
bool tapTestPasses(SalesFloor& floor) {
  const stage::Clip& view = floor.storeclip();
  return std::abs(view.x() - floor.storeclipXpos) <= tapSlack &&
         std::abs(view.y() - floor.storeclipYpos) <= tapSlack;
}

// A press on a rack keeps where the view stood, so that its release can tell a tap from a drag.
void armRackTap(SalesFloor& floor, stage::Clip& area, int category, int rack) {
  area.onPress([&floor](stage::PointerEvent&) {
    floor.storeclipXpos = floor.storeclip().x();
    floor.storeclipYpos = floor.storeclip().y();
  });
  area.onRelease([&floor, category, rack](stage::PointerEvent&) {
    game::focus0(floor.game);
    clothrackMoveStart(floor, 2, category, rack);
  });
}

widgets::RackReceiver* warehouse(SalesFloor& floor, int scene) {
  return dynamic_cast<widgets::RackReceiver*>(widgets::dayScene(floor.game, scene));
}

stage::Clip& slotTap(SalesFloor& floor, int slot) {
  return rackPopupClip(floor).child("btn_blank" + num(slot));
}

// Takes the item of the slot off floor rack (kind, rack) and puts it on the warehouse's rack.
void sendToWarehouse(SalesFloor& floor, int kind, int slot, int scene) {
  widgets::RackReceiver* w = warehouse(floor, scene);
  // No receiver and no receiving rack both end as target 0. The slot, hidden by the caller, then
  // comes back and the floor's lists stay untouched.
  const int target = w != nullptr ? w->receivingRack(kind) : 0;
  if (target == 0) {
    slotTap(floor, slot).setVisible(true);
    rackPopupClip(floor).child("mc_clothshortage").gotoAndPlay("shortage2");
    return;
  }
  const int rack = floor.rackClipNo;
  // Both sides are locked for the length of the move, so a slot tap arriving meanwhile is refused.
  // The two locks are released together at the end, even if the slot lay past the list.
  floor.isClothMovingNum = 0;
  w->isClothMovingNum = 0;
  const StoreRackLists lists = storeRackLists(floor, kind, rack);
  const auto at = static_cast<std::size_t>(slot - 1);
  if (lists.codes != nullptr && at < lists.codes->size()) {
    // Code and price are copied first because both are still needed after the item has left the
    // rack. Slots count from 1, so slot 3 reads index 2; a price list that is too short gives "0".
    const std::string code = (*lists.codes)[at];
    const std::string price = widgets::rackPriceText(at < lists.prices->size() ? (*lists.prices)[at] : "0");
    if (kind == storeRackCloth) {
      storeClothRackRemoveProc(floor, rack, slot);
    } else {
      storeSundryRackRemoveProc(floor, rack, slot);
    }
    w->receiveRackItem(kind, target, code, price);
    if (kind == storeRackCloth) {
      storeClothInfoSet(floor, rack);
    } else {
      storeSundryInfoSet(floor, rack);
    }
    if (stage::Clip* bar = floor.clip().find(scene == 23 ? "btn_move4" : "btn_move5")) bar->gotoAndPlay(2);
    game::gameEffectSound(floor.game, 30);
  }
  floor.isClothMovingNum = 1;
  w->isClothMovingNum = 1;
}

}  // namespace

stage::Clip& rackPopupClip(SalesFloor& floor) {
  return floor.clip().child("mc_clothrackclip");
}

void rackPopupInitSet(SalesFloor& floor) {
  floor.rackSelectNum = 0;
  floor.rackClipTypNum = 0;
  floor.rackClipNo = 0;
  floor.clothMoveModeNum = 1;
  floor.sundryMoveModeNum = 1;
  floor.tempStoreClothRackLenthNum = 0;
  floor.clothDragClipDivision = 0;
  floor.isClothMovingNum = 1;

  stage::Clip& view = floor.storeclip();
  stage::Clip& panel = rackPopupClip(floor);
  floor.clothrack.reset(panel);
  for (int rack = 1; rack <= 3; ++rack) {
    armRackTap(floor, view.child("btn_blank_clothrack" + num(rack)), storeRackCloth, rack);
    armRackTap(floor, view.child("mc_clothrack" + num(rack)).child("btn_blank"), storeRackCloth, rack);
  }
  for (int rack = 1; rack <= 2; ++rack) {
    armRackTap(floor, view.child("btn_blank_sundryrack" + num(rack)), storeRackSundry, rack);
    armRackTap(floor, view.child("mc_sundryrack" + num(rack)).child("btn_blank"), storeRackSundry, rack);
  }
  panel.child("btn_x").onRelease([&floor](stage::PointerEvent&) {
    game::focus0(floor.game);
    // Closing skips the tap test, since a view that has moved since the last press on a rack must
    // not keep the panel open.
    clothrackMoveStart(floor, 1, 0, 0, false);
  });
  for (int category = 1; category <= 2; ++category) {
    for (int rack = 0; rack <= (category == storeRackCloth ? 3 : 2); ++rack) {
      tab(floor, category, rack).onPress([&floor, category, rack](stage::PointerEvent&) {
        mcClothrackCategoryTab(floor, category, rack);
      });
    }
  }
  for (int slot = 1; slot <= widgets::rackPanelSlotMaxNum; ++slot) {
    slotTap(floor, slot).onPress([&floor, slot](stage::PointerEvent&) {
      mcClothrackclipBtnblankProc(floor, slot);
    });
  }
  toggle(floor).child("btn_blank").onPress([&floor](stage::PointerEvent&) { mcRackclothmoveclip(floor); });
  clothrackReset(floor);
  rackPopupLanguageSet(floor);
}

void rackPopupLanguageSet(SalesFloor& floor) {
  stage::Clip& panel = rackPopupClip(floor);
  game::languageFrame(floor.game, panel.child("mc_textclip"));
  for (int category = 1; category <= 2; ++category) {
    game::languageFrame(floor.game, panel.child("btn_category" + num(category)).child("mc_textclip"));
  }
  toggleLanguageSet(floor);
}

void rackPopupDaySet(SalesFloor& floor) {
  clothRackPopUpClear(floor);
  floor.rackClipTypNum = 0;
  floor.rackClipNo = 0;
  floor.isClothMovingNum = 1;
}

void rackPopupOutSet(SalesFloor& floor) {
  floor.clothDragClipDivision = 0;
  clothrackCloseNow(floor);
  clothRackPopUpClear(floor);
}

void clothrackMoveStart(SalesFloor& floor, int direction, int category, int rack, bool tapTest) {
  game::focus0(floor.game);
  // A slide under way refuses every new request, opening or closing, until isMove is no longer 1.
  if (floor.clothrack.isMove == 1) return;
  if (tapTest && !tapTestPasses(floor)) return;  // the gesture dragged the view
  stage::Clip& panel = rackPopupClip(floor);
  if (direction == 2) {
    // The rack is drawn before the slide starts, so the panel comes in already filled. A panel
    // standing at its open position xNum2 keeps its contents; switching racks there goes through
    // the tabs.
    if (panel.x() != floor.clothrack.xNum2) {
      floor.rackSelectNum = category;
      clothrackCategoryBtnSet(floor, category, rack);
      game::gameEffectSound(floor.game, 23);
    }
  } else {
    game::gameEffectSound(floor.game, 7);
  }
  floor.clothrack.start(panel, direction);
}

void clothrackCloseNow(SalesFloor& floor) {
  // Closed and at rest, whatever the panel was doing: a slide cut off here never blocks the next day.
  floor.clothrack.snapShut(rackPopupClip(floor));
}

void rackClipReSet(SalesFloor& floor, int category, int rack) {
  // A closed panel needs no redraw, because opening it reads the lists afresh; nor does a change
  // to a rack other than the one on show.
  if (rackPopupClip(floor).x() != floor.clothrack.xNum2) return;
  if (floor.rackClipTypNum != category || floor.rackClipNo != rack) return;
  clothrackCategoryBtnSet(floor, category, rack);
}

void clothrackCategoryBtnSet(SalesFloor& floor, int category, int rack) {
  game::focus0(floor.game);
  floor.rackClipTypNum = category;
  floor.rackClipNo = rack;
  // Every tab goes back to frame 1 and the rack tabs of both categories are hidden, so that only
  // the chosen category's racks come into view below. An unknown category stops after this with no
  // tab selected.
  for (int c = 1; c <= 2; ++c) {
    tab(floor, c, 0).gotoAndStop(1);
    for (int r = 1; r <= (c == storeRackCloth ? 3 : 2); ++r) {
      tab(floor, c, r).gotoAndStop(1);
      tab(floor, c, r).setVisible(false);
    }
  }
  if (category != storeRackCloth && category != storeRackSundry) return;
  const int racks = category == storeRackCloth ? 3 : 2;
  tab(floor, category, 0).gotoAndStop(2);
  for (int r = 1; r <= racks; ++r) tab(floor, category, r).setVisible(true);
  // Frame 2 marks the selected tab, which mcClothrackCategoryTab relies on to ignore a second tap.
  if (rack >= 1 && rack <= racks) tab(floor, category, rack).gotoAndStop(2);
  // Cloth and sundry remember their destination separately, so changing the category can also
  // change the toggle: frame 1 for mode 1, frame 2 for mode 2.
  const int mode = category == storeRackCloth ? floor.clothMoveModeNum : floor.sundryMoveModeNum;
  toggle(floor).gotoAndStop(mode == 2 ? 2 : 1);
  toggleLanguageSet(floor);
  clothrackViewProc(floor, category, rack);
}

void clothrackReset(SalesFloor& floor) {
  widgets::rackPanelReset(rackPopupClip(floor));
}

void clothrackViewProc(SalesFloor& floor, int category, int rack) {
  clothrackReset(floor);
  floor.rackSelectNum = category;
  const StoreRackLists lists = storeRackLists(floor, category, rack);
  if (lists.codes == nullptr) return;
  // The clear has to run before the new length is stored, as it works from the old one. Going from
  // a stored length of 8 to a rack of 3, it must still be given 8.
  clothRackPopUpClear(floor);
  if (lists.codes->empty()) return;
  floor.tempStoreClothRackLenthNum =
      widgets::rackPanelShow(floor.game.art, rackPopupClip(floor), *lists.codes, *lists.prices);
}

void mcClothrackCategoryTab(SalesFloor& floor, int category, int rack) {
  game::focus0(floor.game);
  if (tab(floor, category, rack).currentFrame() != 1) return;  // the selected tab
  if (floor.tempStoreClothRackLenthNum > 0) clothRackPopUpClear(floor);
  // A category tab (rack 0) opens that category at its first rack; a rack tab opens its own.
  clothrackCategoryBtnSet(floor, category, rack == 0 ? 1 : rack);
  game::gameEffectSound(floor.game, rack == 0 ? 3 : 4);
}

void mcRackclothmoveclip(SalesFloor& floor) {
  game::focus0(floor.game);
  int* mode = floor.rackSelectNum == storeRackCloth    ? &floor.clothMoveModeNum
              : floor.rackSelectNum == storeRackSundry ? &floor.sundryMoveModeNum
                                                       : nullptr;
  if (mode == nullptr) return;
  stage::Clip& t = toggle(floor);
  if (t.currentFrame() == 1) {
    if (floor.game.warehouseAddHoldNum != 1) return;  // the second warehouse is not owned
    *mode = 2;
    t.gotoAndStop(2);
  } else {
    *mode = 1;
    t.gotoAndStop(1);
  }
  toggleLanguageSet(floor);
}

void mcClothrackclipBtnblankProc(SalesFloor& floor, int slot) {
  game::mainclip& g = floor.game;
  game::focus0(g);
  slotTap(floor, slot).setVisible(false);
  floor.clothDragClipDivision = floor.rackClipTypNum;
  const bool ready = rackPopupClip(floor).x() == floor.clothrack.xNum2 && floor.isClothMovingNum == 1;
  // An absent receiver counts as free here; sendToWarehouse then turns the item down itself with
  // the shortage animation.
  const auto lockFree = [&floor](int scene) {
    const widgets::RackReceiver* w = warehouse(floor, scene);
    return w == nullptr || w->isClothMovingNum == 1;
  };
  const int select = floor.rackSelectNum;
  const int mode = select == storeRackCloth ? floor.clothMoveModeNum : floor.sundryMoveModeNum;
  // The mode picks both the scene and the ownership value: mode 1 leads to scene 23 and needs
  // warehouseHoldNum at 1, mode 2 leads to scene 24 and needs warehouseAddHoldNum at 1.
  const int scene = mode == 2 ? 24 : 23;
  const bool taken = ready && (select == storeRackCloth || select == storeRackSundry) &&
                     (mode == 1 || mode == 2) && lockFree(scene) &&
                     !(select == storeRackCloth && mode == 1 && g.warehouseHoldNum != 1);
  const bool owned = (scene == 23 ? g.warehouseHoldNum : g.warehouseAddHoldNum) == 1;
  // clothDragClipDivision was just taken from rackClipTypNum, so the last test refuses a tap when
  // the rack on show and the selected category disagree.
  if (!taken || !owned || floor.clothDragClipDivision != select) {
    slotTap(floor, slot).setVisible(true);  // nothing moved: the slot can be tapped again
    return;
  }
  sendToWarehouse(floor, select, slot, scene);
}

void clothRackPopUpClear(SalesFloor& floor) {
  widgets::clothRackPopUpRemoveProc(rackPopupClip(floor), floor.tempStoreClothRackLenthNum);
}

}  // namespace salesfloor
