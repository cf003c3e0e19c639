// What a tap in the rack panel does with the goods: a slot sends its item to the chosen floor rack, or loads
// it onto the waiting truck when it is the order's item; the mode button picks which, the selector picks the
// floor rack.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "data/cloth.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "warehouse/panel.h"
#include "warehouse/racks.h"
#include "warehouse/truck.h"
#include "warehouse/warehouse.h"
#include "widgets/rack_view.h"

namespace warehouse {

namespace {

salesfloor::SalesFloor* salesFloor(Warehouse& w) {
  return dynamic_cast<salesfloor::SalesFloor*>(w.game.menuMC[21]);
}

int& moveMode(Warehouse& w, int category) {
  return category == panelCloth ? w.clothMoveModeNum : w.sundryMoveModeNum;
}

bool otherHeld(const Warehouse& w) {
  return w.number == 1 ? w.game.warehouseAddHoldNum > 0 : w.game.warehouseHoldNum > 0;
}

bool dayClosed(Warehouse& w) {
  return w.warehouseclip().child("mc_closetext").visible();
}

struct SlotEntry {
  std::string code;
  int type = 0, number = 0;
  std::int64_t price = 0;
};

// Entry `slot` of the rack shown, read before anything changes; nothing for an empty slot.
std::optional<SlotEntry> slotEntry(Warehouse& w, int category, int rack, int slot) {
  const auto& codes = category == panelCloth ? w.clothCodes(rack) : w.sundryCodes(rack);
  const auto& prices = category == panelCloth ? w.clothPrices(rack) : w.sundryPrices(rack);
  const auto at = static_cast<std::size_t>(slot - 1);
  if (slot < 1 || at >= codes.size()) return std::nullopt;
  SlotEntry e;
  e.code = codes[at];
  if (const auto item = data::parseClothCode(e.code)) {
    e.type = item->type;
    e.number = item->number;
  }
  e.price = std::strtoll(widgets::rackPriceText(at < prices.size() ? prices[at] : "0").c_str(), nullptr, 10);
  return e;
}

void recordTap(Warehouse& w, const SlotEntry& e) {
  w.clothDragClipTypNum = e.type;
  w.clothDragClipSubNum = e.number;
  w.clothDragClipPriceNum = e.price;
}

// The order view of one warehouse, while it shows the order: pieces loaded of pieces asked.
void orderViewCount(Warehouse& w) {
  stage::Clip& view = w.truckclip().child("mc_deliveryviewclip");
  if (view.currentFrame() != 2) return;
  game::languageFrame(w.game, view.child("mc_textclip1"));
  game::languageFrame(w.game, view.child("mc_textclip2"));
  view.child("txt_clothnum")
      .setText(std::to_string(w.game.deliveryClothCount) + "/" + std::to_string(w.game.deliveryClothNum));
}

// The item goes after the last entry of the chosen floor rack, at its warehouse price.
void moveToFloor(Warehouse& w, int category, stage::Clip& tapArea, int slot) {
  game::mainclip& g = w.game;
  salesfloor::SalesFloor& floor = *salesFloor(w);
  const int target = category == panelCloth ? w.clothMoveSelectNum : w.sundryMoveSelectNum;
  if (!salesfloor::storeRackHasRoom(floor, category, target)) {
    tapArea.setVisible(true);
    stage::Clip& guide = moveGuide(w);
    guide.gotoAndPlay(category == panelCloth ? "clothshortage" : "sundryshortage");
    game::languageFrame(g, guide.child("mc_textclip"));
    return;
  }
  const int rack = w.clothRackSubMenuNum;
  const auto entry = slotEntry(w, category, rack, slot);
  if (!entry) return;  // an empty slot moves nothing
  recordTap(w, *entry);
  // The floor clears, appends and draws its rack under its own lock; only what it took leaves here.
  if (!salesfloor::storeRackAddProc(floor, category, target, entry->code, std::to_string(entry->price))) {
    tapArea.setVisible(true);
    return;
  }
  warehouseRackRemoveProc(w, category, rack, slot);
  warehouseRackInfoSet(w, category, rack);
  w.clip().child("btn_move2").gotoAndPlay(2);
  game::gameEffectSound(g, 30);
}

// Nothing is loaded: both categories send to the floor again, and after the day's clock the closed
// notice says why.
void truckRefused(Warehouse& w, stage::Clip& tapArea) {
  w.clothMoveModeNum = 1;
  w.sundryMoveModeNum = 1;
  modeButtonShow(w, 1);
  tapArea.setVisible(true);
  clothrackclipView(w);
  if (dayClosed(w)) {
    stage::Clip& notice = w.warehouseclip().child("mc_timeendguide");
    notice.gotoAndPlay(2);
    game::languageFrame(w.game, notice.child("mc_textclip"));
  }
}

void loadTruck(Warehouse& w, int category, stage::Clip& tapArea, int slot) {
  game::mainclip& g = w.game;
  if (!truckLoadable(w) || dayClosed(w)) {
    truckRefused(w, tapArea);
    return;
  }
  const int rack = w.clothRackSubMenuNum;
  const auto entry = slotEntry(w, category, rack, slot);
  if (entry) recordTap(w, *entry);
  if (!entry || entry->type != g.deliveryClothTypNum || entry->number != g.deliveryClothSubNum) {
    tapArea.setVisible(true);  // not the item ordered
    return;
  }
  game::gameEffectSound(g, 30);
  ++g.deliveryClothCount;
  orderViewCount(w);
  if (Warehouse* other = w.other(); other != nullptr && otherHeld(w)) orderViewCount(*other);
  warehouseRackRemoveProc(w, w.clothDragClipDivision, rack, slot);
  warehouseRackInfoSet(w, w.clothDragClipDivision, rack);
  if (g.deliveryClothCount >= g.deliveryClothNum) {
    deliveryOrderComplete(w);
  } else {
    deliveryPieceCount(w);
  }
}

}  // namespace

void mcClothrackclipBtnblankProc(Warehouse& w, int slot) {
  game::mainclip& g = w.game;
  game::focus0(g);
  stage::Clip& tapArea = w.rackPanel().child("btn_blank" + std::to_string(slot));
  tapArea.setVisible(false);
  w.clothDragClipDivision = w.clothRackCategoryNum;
  const int shown = w.rackSelectNum;
  if (shown != panelCloth && shown != panelSundry) {
    tapArea.setVisible(true);
    return;
  }
  if (moveMode(w, shown) == 2) {
    loadTruck(w, shown, tapArea, slot);
    return;
  }
  // To the floor, while nothing else is changing its racks. A category in this mode never loads the truck,
  // whatever the other category's mode: the mode button said the floor.
  salesfloor::SalesFloor* floor = salesFloor(w);
  if (floor == nullptr || floor->isClothMovingNum != 1) {
    tapArea.setVisible(true);
    return;
  }
  moveToFloor(w, shown, tapArea, slot);
}

void mcRackclothmoveclip(Warehouse& w) {
  game::focus0(w.game);
  const int shown = w.rackSelectNum;
  if (shown != panelCloth && shown != panelSundry) return;
  if (modeButton(w).currentFrame() == 1) {
    if (!truckLoadable(w)) return;  // the truck is away, or has no order
    targetSelector(w).setVisible(false);
    moveGuide(w).gotoAndStop(1);
    moveMode(w, shown) = 2;
    modeButtonShow(w, 2);
  } else {
    moveMode(w, shown) = 1;
    modeButtonShow(w, 1);
    clothrackclipView(w);
  }
}

void mcRackSelectclip(Warehouse& w) {
  game::mainclip& g = w.game;
  game::focus0(g);
  game::gameEffectSound(g, 4);
  if (w.clothRackCategoryNum == panelCloth) {
    if (++w.clothMoveSelectNum > g.storeClothRackHoldNum) w.clothMoveSelectNum = 1;
    targetSelector(w).gotoAndStop("c" + std::to_string(w.clothMoveSelectNum));
  } else {
    if (++w.sundryMoveSelectNum > g.storeSundryRackHoldNum) w.sundryMoveSelectNum = 1;
    targetSelector(w).gotoAndStop("s" + std::to_string(w.sundryMoveSelectNum));
  }
  clothrackclipView(w);
}

}  // namespace warehouse
