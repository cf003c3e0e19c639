/*
 * Prepares the sales floor for a business day in one pass, driven by varInit. That pass runs only
 * while isSalesStoreNum is 0, which salesStoreOutSet restores at the day's end. Values in
 * SalesFloor are reset first, because later steps such as storeStaffSet fill the same object
 * again. Position and buy chance must stand before storeDecoSet, which adjusts both. Story and
 * tutorial callbacks are optional and are tested before each call.
 */
#include "floor/floor_setup.h"

#include <string>

#include "data/limits.h"
#include "day/boosts.h"
#include "day/mission.h"
#include "floor/counters.h"
#include "floor/customers.h"
#include "floor/floor_staff.h"
#include "floor/floor_teardown.h"
#include "floor/furnishing.h"
#include "floor/rack_popup.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "widgets/store_room.h"

namespace salesfloor {

namespace {

using stage::Clip;

// Tutorial numbers start at 1, so number 22 reads index 21. A number of 0 wraps to a huge index
// and, like one past the end, counts as not done.
bool tutorialDone(const game::mainclip& g, int n) {
  const auto i = static_cast<std::size_t>(n - 1);
  return i < g.tutorialDataInfoArray.size() && g.tutorialDataInfoArray[i] == 1;
}

// Per-day values of the floor back to their start.
void dayValuesReset(SalesFloor& floor) {
  floor.menuClipNum = 0;
  floor.storeStaffNum.fill(0);
  floor.customerClothBuyPer = 30;
  floor.currentCustomerEntryNum = 0;
  floor.customerArray.clear();
  floor.customerDuplicateArray.clear();
  for (CustomerSlot& s : floor.slot) s = CustomerSlot{};
  // 1 means free: the rack pop-up accepts a slot tap only at this value and holds 0 while an item
  // moves.
  floor.isClothMovingNum = 1;
  floor.storeStaff3HoldNum = 0;
  floor.tempStoreClothRackLenthNum = 0;
}

void workingRacksClear(game::mainclip& g) {
  for (auto* lists : {&g.tempStoreClothRackInfoArray, &g.tempStoreClothRackPriceArray})
    for (auto& l : *lists) l.clear();
  for (auto* lists : {&g.tempStoreSundryRackInfoArray, &g.tempStoreSundryRackPriceArray})
    for (auto& l : *lists) l.clear();
  g.tempStoreMannequinRackInfoArray.clear();
  g.tempStoreMannequinRackPriceArray.clear();
}

// The floor's own introduction of the day's boosts. The map's menu number stands while a day opens
// from it, so the test accepts it as it accepts none.
void tutorial22Check(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  if (g.mapStoreMenuNum == 21 && tutorialDone(g, 2) && !tutorialDone(g, 22) && g.isTutorialModeNum == 0 &&
      g.isStoryModeNum == 0 && (g.gameMenuNum == 0 || g.gameMenuNum == 1) && g.tutoMCOpen)
    g.tutoMCOpen(g, 22);
}

// A day without a mission (the first day's tutorial) leaves none of the last one to be paid again.
void noMissionSet(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  g.salesMissionOk = 0;
  g.salesMissionTyp = 0;
  g.salesMissionProgressNum = 0;
  floor.clip().child("mc_missionview").setVisible(false);
  floor.clip().child("mc_missionpopup").setX(-1000);
}

}  // namespace

void storeLayoutSet(SalesFloor& floor, int size) {
  widgets::storeRoomLayoutSet(floor.storeclip(), size);
}

void warehouseUnlockSet(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  Clip& offer = floor.clip().child("mc_unlockwarehouse");
  offer.setVisible(g.warehouseHoldNum == 0);
  if (g.warehouseHoldNum == 0) {
    // From level 3 the offer shows frame 2 with the price; at level 2 it shows frame 1 with the
    // level still needed, "3".
    const bool buyable = g.qmGameLevelNum >= 3;
    offer.gotoAndStop(buyable ? 2 : 1);
    offer.child("txt_level").setText(buyable ? std::to_string(data::warahouseOpenPriceNum) : "3");
  }
  Clip& added = floor.clip().child("mc_unlockaddwarehouse");
  added.setVisible(g.warehouseAddHoldNum == 0);
  if (g.warehouseAddHoldNum == 0) {
    // Frame 2 needs the first warehouse to be held. Without it frame 1 shows, and only there is
    // the caption set by language.
    added.gotoAndStop(g.warehouseHoldNum > 0 ? 2 : 1);
    if (g.warehouseHoldNum <= 0 && (g.gameLanguage == "ko" || g.gameLanguage == "en"))
      added.child("mc_textclip").gotoAndStop(g.gameLanguage == "ko" ? 1 : 2);
  }
}

void varInit(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  if (g.isSalesStoreNum != 0) return;
  dayValuesReset(floor);
  storeLayoutSet(floor, g.storeSizeTypNum);
  // This has to come before storeDecoSet, which moves a size 3 store from y 30 to -50; placed
  // later, it would undo that.
  floor.storeclip().setPos(83, 30);
  rackPopupDaySet(floor);
  salesCountersReset(floor);
  workingRacksClear(g);
  g.isMissionClothNum = 0;
  warehouseUnlockSet(floor);
  g.salesStoreTimerCountNum = g.currentSalesStoreTimerMaxCount;
  day::salesShopItemSet(g);
  // A shopping spree makes every customer buy; the furnishing adds the area's part after it.
  floor.customerClothBuyPer = day::salesShopItemBuyPer(g);
  for (const char* rack :
       {"mc_clothrack1", "mc_clothrack2", "mc_clothrack3", "mc_sundryrack1", "mc_sundryrack2"})
    floor.storeclip().child(rack).child("mc_cursor").setVisible(false);
  tutorial22Check(floor);
  floor.customerArray.clear();
  // Adds to customerClothBuyPer instead of setting it, so it must follow the assignment above: a
  // value of 30 in map area 7 becomes 40.
  storeDecoSet(floor);
  storeStaffSet(floor);
  storeRacksDaySet(floor);
  customerArrayInitSet(floor);
  if (g.storyEventTyp1Proc) g.storyEventTyp1Proc(g, 18);
  // The number is cleared once handled, so the same staff event is not raised again the next day
  // unless something sets it anew.
  if (g.storyStaffEmployCheckNum >= 3 && g.storyStaffEmployCheckNum <= 7) {
    if (g.storyEventTyp2Proc) g.storyEventTyp2Proc(g, g.storyStaffEmployCheckNum);
    g.storyStaffEmployCheckNum = 0;
  }
  if (g.isTutorialModeNum == 0) {
    day::salesMissionSet(g, floor.clip());
    if (!tutorialDone(g, 29) && g.isStoryModeNum == 0 && g.tutoMCOpen) g.tutoMCOpen(g, 29);
  } else {
    noMissionSet(floor);
  }
  gameLanguageStoreSet(floor);
  game::gameBgSoundPlay(g, 2);
}

}  // namespace salesfloor
