/*
 * Keeps the rack pictures in step with the working lists of codes and prices, where entry n
 * belongs to slot n. Pictures are not tracked one by one: clearing works out which slots to empty
 * from the current list, so it has to come before a change to that list, and drawing after it. The
 * draw, remove and receive functions for both kinds share the helpers at the top, told apart by a
 * kind number. Drawing or removing also refreshes the panel, whose large pictures are cleared by a
 * separate count kept in the warehouse.
 */
#include "warehouse/racks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/cloth.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "warehouse/panel.h"
#include "warehouse/warehouse.h"
#include "widgets/item_picture.h"
#include "widgets/rack_view.h"

namespace warehouse {

namespace {

constexpr int rackSlotMaxNum = 9;  // slot holders in every rack and shelf of the artwork

int rackCount(int kind) {
  return kind == warehouseRackCloth ? warehouseClothRackMaxNum : warehouseSundryRackMaxNum;
}

int racksHeld(const Warehouse& w, int kind) {
  return kind == warehouseRackCloth ? w.clothRacksHeld() : w.sundryRacksHeld();
}

int capacity(const Warehouse& w, int kind) {
  return kind == warehouseRackCloth ? w.game.currentClothRackMaxNum : data::currentSundryRackMaxNum;
}

bool warehouseOwned(const Warehouse& w) {
  return (w.number == 1 ? w.game.warehouseHoldNum : w.game.warehouseAddHoldNum) > 0;
}

// The gate for the helpers below: codes, prices and cutEntry do not check the rack themselves, so
// their callers ask here first.
bool validRack(int kind, int rack) {
  return (kind == warehouseRackCloth || kind == warehouseRackSundry) && rack >= 1 && rack <= rackCount(kind);
}

std::vector<std::string>& codes(Warehouse& w, int kind, int rack) {
  return kind == warehouseRackCloth ? w.clothCodes(rack) : w.sundryCodes(rack);
}

std::vector<std::string>& prices(Warehouse& w, int kind, int rack) {
  return kind == warehouseRackCloth ? w.clothPrices(rack) : w.sundryPrices(rack);
}

stage::Clip* slotHolder(Warehouse& w, int kind, int rack, int slot) {
  if (!validRack(kind, rack) || slot < 1 || slot > rackSlotMaxNum) return nullptr;
  const std::string stem = kind == warehouseRackCloth ? "mc_cloth" : "mc_sundry";
  return &warehouseRackClip(w, kind, rack).child(stem + std::to_string(slot));
}

// The rack panel mirrors the working rack it has selected, whichever rack just changed.
void panelRefresh(Warehouse& w) {
  clothrackViewProc(w, w.clothRackCategoryNum, w.clothRackSubMenuNum);
}

// The small picture alone: clothing on cloth racks, sundries on shelves; anything else places nothing.
void placeRackPicture(Warehouse& w, int kind, int type, int rack, int slot, int number) {
  stage::Clip* holder = slotHolder(w, kind, rack, slot);
  if (holder == nullptr) return;
  const auto kinds = kind == warehouseRackCloth ? widgets::ItemKinds::Clothing : widgets::ItemKinds::Sundries;
  widgets::addItemClip(w.game.art, {holder}, data::ItemPicture::Rack, kinds, type, number);
}

// One picture out of each slot the last drawing can have filled. A slot whose code names no item of the
// rack's kind was left empty, and is passed over.
void clearRack(Warehouse& w, int kind, int rack) {
  if (!validRack(kind, rack)) return;
  // Counted from the list as it stands, not from the capacity. Were one of 5 entries cut before
  // this ran, only slots 1 to 4 would be visited and the picture in slot 5 would stay.
  const int length = std::min<int>(static_cast<int>(codes(w, kind, rack).size()), rackSlotMaxNum);
  for (int slot = 1; slot <= length; ++slot) widgets::removeItemClip(*slotHolder(w, kind, rack, slot));
}

// Slots 1 up to the capacity from the working list; entries past the capacity stay in the list unshown.
void drawRack(Warehouse& w, int kind, int rack) {
  if (!validRack(kind, rack)) return;
  const std::vector<std::string>& list = codes(w, kind, rack);
  // The smallest of the three limits wins: 11 entries with a capacity of 8 fill slots 1 to 8, and
  // a capacity above 9 still stops at the 9 holders.
  const int shown = std::min({static_cast<int>(list.size()), capacity(w, kind), rackSlotMaxNum});
  for (int slot = 1; slot <= shown; ++slot) {
    // A code that does not parse leaves its slot empty but still uses it up, so later entries keep
    // their slot numbers.
    if (const auto item = data::parseClothCode(list[static_cast<std::size_t>(slot - 1)]))
      placeRackPicture(w, kind, item->type, rack, slot, item->number);
  }
  panelRefresh(w);
}

// Cuts one entry out of both lists; a slot beyond the list cuts nothing.
void cutEntry(Warehouse& w, int kind, int rack, int slot) {
  std::vector<std::string>& c = codes(w, kind, rack);
  std::vector<std::string>& p = prices(w, kind, rack);
  const auto at = static_cast<std::size_t>(slot - 1);
  // Slot 0 would wrap round to a huge index in the line above; the test on slot turns it away
  // before the index is used.
  if (slot < 1 || at >= c.size()) return;
  c.erase(c.begin() + static_cast<std::ptrdiff_t>(at));
  // The price list may be shorter than the code list, so it has its own bound. Cutting the same
  // index from both keeps the later codes beside their prices.
  if (at < p.size()) p.erase(p.begin() + static_cast<std::ptrdiff_t>(at));
}

// The rack is cleared while the list still has its old length, then the entry is cut. The panel's
// old pictures come off before the refresh shows the shortened list. A slot beyond the list cuts
// nothing, yet the rack's pictures are gone by then, so a redraw is needed in that case too.
void removeEntry(Warehouse& w, int kind, int rack, int slot) {
  if (!validRack(kind, rack)) return;
  clearRack(w, kind, rack);
  cutEntry(w, kind, rack, slot);
  clothRackPopUpRemoveProc(w);
  panelRefresh(w);
}

}  // namespace

// The rack number is not checked here; callers keep it within the count for its kind.
stage::Clip& warehouseRackClip(Warehouse& w, int kind, int rack) {
  return w.warehouseclip().child((kind == warehouseRackCloth ? "mc_clothrack" : "mc_sundryrack") +
                                 std::to_string(rack));
}

// Gives the lowest-numbered rack that is showing and has room, or 0 when there is none, the
// warehouse is not owned or the kind is unknown. With a capacity of 6 and racks holding 6 and 4
// entries, the answer is 2. Visibility stands for ownership here, as set by warehouseDecoSet.
int Warehouse::receivingRack(int kind) const {
  if (!warehouseOwned(*this) || (kind != warehouseRackCloth && kind != warehouseRackSundry)) return 0;
  const auto w = static_cast<std::size_t>(number);
  const stage::Clip& room = clip_->child("mc_warehouseclip");
  for (int rack = 1; rack <= rackCount(kind); ++rack) {
    const auto r = static_cast<std::size_t>(rack);
    const std::size_t length = kind == warehouseRackCloth
                                   ? game.tempWarehouseClothRackInfoArray[w][r].size()
                                   : game.tempWarehouseSundryRackInfoArray[w][r].size();
    const char* stem = kind == warehouseRackCloth ? "mc_clothrack" : "mc_sundryrack";
    if (room.child(stem + std::to_string(rack)).visible() && static_cast<int>(length) < capacity(*this, kind))
      return rack;
  }
  return 0;
}

// The sender has already taken the item off its own rack, so it is appended whatever happens: a piece
// is never lost here.
void Warehouse::receiveRackItem(int kind, int rack, const std::string& code, const std::string& price) {
  if (!validRack(kind, rack)) return;
  clearRack(*this, kind, rack);
  // Capacity is not tested here; receivingRack is what passes over full racks. An entry past the
  // capacity stays in the list without a picture.
  codes(*this, kind, rack).push_back(code);
  prices(*this, kind, rack).push_back(widgets::rackPriceText(price));
  drawRack(*this, kind, rack);
}

void warehouseDecoSet(Warehouse& w) {
  for (int kind = warehouseRackCloth; kind <= warehouseRackSundry; ++kind) {
    for (int rack = 1; rack <= rackCount(kind); ++rack) {
      stage::Clip& clip = warehouseRackClip(w, kind, rack);
      // Racks are held from number 1 upwards: with 3 held, 1 to 3 show and the rest are hidden.
      const bool owned = rack <= racksHeld(w, kind);
      clip.setVisible(owned);
      if (owned) clip.child("mc_cursor").setVisible(false);
    }
  }
}

// Does not clear first, so the rack's pictures must already be off, as they are after
// warehouseRackRemoveProc.
void warehouseRackInfoSet(Warehouse& w, int kind, int rack) {
  drawRack(w, kind, rack);
}
void warehouseRackRemoveProc(Warehouse& w, int kind, int rack, int slot) {
  removeEntry(w, kind, rack, slot);
}
void warehouseClothInfoSet(Warehouse& w, int rack) {
  drawRack(w, warehouseRackCloth, rack);
}
void warehouseSundryInfoSet(Warehouse& w, int shelf) {
  drawRack(w, warehouseRackSundry, shelf);
}
void warehouseClothRackRemoveProc(Warehouse& w, int rack, int slot) {
  removeEntry(w, warehouseRackCloth, rack, slot);
}
void warehouseSundryRackRemoveProc(Warehouse& w, int shelf, int slot) {
  removeEntry(w, warehouseRackSundry, shelf, slot);
}
void warehouseClothRackRemoveProc2(Warehouse& w, int rack) {
  clearRack(w, warehouseRackCloth, rack);
}
void warehouseSundryRackRemoveProc2(Warehouse& w, int shelf) {
  clearRack(w, warehouseRackSundry, shelf);
}

void warehouseRacksDaySet(Warehouse& w) {
  w.isClothMovingNum = 1;
  warehouseDecoSet(w);
  // Only held racks are drawn, even if the lists copied for the others have entries; the minimum
  // keeps the loop within the racks that exist.
  for (int rack = 1; rack <= std::min(w.clothRacksHeld(), warehouseClothRackMaxNum); ++rack)
    warehouseClothInfoSet(w, rack);
  for (int shelf = 1; shelf <= std::min(w.sundryRacksHeld(), warehouseSundryRackMaxNum); ++shelf)
    warehouseSundryInfoSet(w, shelf);
}

void warehouseRackRemove(Warehouse& w) {
  for (int kind = warehouseRackCloth; kind <= warehouseRackSundry; ++kind)
    for (int rack = 1; rack <= rackCount(kind); ++rack) clearRack(w, kind, rack);
}

// Adds the picture without touching the lists. Clearing goes by list length, so a picture in slot
// 5 of a rack with 4 entries would not be reached by clearRack.
void warehouseRackCustomerAddClip(Warehouse& w, int kind, int type, int rack, int slot, int number) {
  placeRackPicture(w, kind, type, rack, slot, number);
  panelRefresh(w);
}

void clothRackPopUpAddClip(Warehouse& w, int type, int slot, int number) {
  widgets::clothRackPopUpAddClip(w.game.art, w.rackPanel(), type, slot, number);
}

void clothRackPopUpRemoveProc(Warehouse& w) {
  // The count comes from the panel's last view, not from the rack's list, which removeEntry has
  // already shortened when it calls this.
  widgets::clothRackPopUpRemoveProc(w.rackPanel(), w.tempStoreClothRackLenthNum);
}

void warehouseRackTapsArm(Warehouse& w) {
  for (int kind = warehouseRackCloth; kind <= warehouseRackSundry; ++kind) {
    for (int rack = 1; rack <= rackCount(kind); ++rack) {
      // Kind and rack are copied because the loop variables are gone when the tap comes; the
      // warehouse is held by reference and must outlive these handlers. The kind serves directly
      // as the panel's category, since both use 1 for cloth and 2 for sundries.
      warehouseRackClip(w, kind, rack).child("btn_blank").onRelease([&w, kind, rack](stage::PointerEvent&) {
        clothrackMoveStart(w, 2, kind, rack);
      });
    }
  }
  w.rackPanel().child("btn_x").onRelease([&w](stage::PointerEvent&) { clothrackMoveStart(w, 1, 0, 0); });
}

}  // namespace warehouse
