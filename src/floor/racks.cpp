/*
 * Keeps the shop's racks and mannequins as working lists of item codes and prices, and shows them
 * as pictures in numbered slots. The day's opening copies the stored lists into the working ones;
 * later changes to a rack reach its pair of lists through one bounds-checked lookup. The pictures
 * have to be cleared while the old list still stands, because its length tells which slots to
 * empty. Taking and adding therefore run in the order clear, change, draw, with the floor's move
 * lock held. Drawing a rack ends by refreshing the pop-up.
 */
#include "floor/racks.h"

#include <algorithm>
#include <string>

#include "data/cloth.h"
#include "data/limits.h"
#include "floor/rack_popup.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "widgets/item_picture.h"

namespace salesfloor {

namespace {

const char* rackClipStem(int kind) {
  return kind == storeRackCloth ? "mc_clothrack" : "mc_sundryrack";
}
const char* slotStem(int kind) {
  return kind == storeRackCloth ? "mc_cloth" : "mc_sundry";
}
// The cloth mannequin is cloth rack 4, the sundry mannequin sundry rack 3.
int mannequinRack(int kind) {
  return kind == storeRackCloth ? 4 : 3;
}
int rackCount(int kind) {
  return kind == storeRackCloth ? 3 : 2;
}

// The mannequin counts as the last rack of its kind, so cloth accepts 1..4 and sundry 1..3.
// Anything else gives null.
stage::Clip* rackClip(SalesFloor& floor, int kind, int rack) {
  if (rack < 1 || rack > mannequinRack(kind)) return nullptr;
  return &floor.storeclip().child(rackClipStem(kind) + std::to_string(rack));
}

// Null for a slot the rack does not have. A mannequin has only slot 1: cloth rack 3 slot 2 gives
// mc_cloth2 inside mc_clothrack3, cloth rack 4 slot 2 gives null.
stage::Clip* slotHolder(SalesFloor& floor, int kind, int rack, int slot) {
  stage::Clip* clip = rackClip(floor, kind, rack);
  const int slots = rack == mannequinRack(kind) ? 1 : storeRackSlotMaxNum;
  if (clip == nullptr || slot < 1 || slot > slots) return nullptr;
  return &clip->child(slotStem(kind) + std::to_string(slot));
}

void placeRackPicture(SalesFloor& floor, int kind, int type, int rack, int slot, int number) {
  stage::Clip* holder = slotHolder(floor, kind, rack, slot);
  if (holder == nullptr) return;
  const auto kinds = kind == storeRackCloth ? widgets::ItemKinds::Clothing : widgets::ItemKinds::Sundries;
  widgets::addItemClip(floor.game.art, {holder}, data::ItemPicture::Rack, kinds, type, number);
}

// The cloth limit is read from the game at each call, so a change counts from the next check; the
// sundry limit is a constant.
int capacity(const SalesFloor& floor, int kind) {
  return kind == storeRackCloth ? floor.game.currentClothRackMaxNum : data::currentSundryRackMaxNum;
}

// Counts slots by the codes list, so it must run before an entry is erased. With five entries cut
// to four first, the picture in slot 5 would stay behind.
void clearRack(SalesFloor& floor, int kind, int rack) {
  const StoreRackLists lists = storeRackLists(floor, kind, rack);
  if (lists.codes == nullptr) return;
  // Capped at nine, so slotHolder cannot return null in the loop even when the list is longer.
  const int length = std::min<int>(static_cast<int>(lists.codes->size()), storeRackSlotMaxNum);
  for (int slot = 1; slot <= length; ++slot) widgets::removeItemClip(*slotHolder(floor, kind, rack, slot));
}

// Takes no old picture away itself; the take and add paths call clearRack first.
void drawRack(SalesFloor& floor, int kind, int rack) {
  const StoreRackLists lists = storeRackLists(floor, kind, rack);
  if (lists.codes == nullptr) return;
  const int length = std::min<int>(static_cast<int>(lists.codes->size()), storeRackSlotMaxNum);
  for (int slot = 1; slot <= length; ++slot) {
    // A code that names no item leaves its slot empty; the next entry still takes the next slot.
    if (const auto item = data::parseClothCode((*lists.codes)[static_cast<std::size_t>(slot - 1)])) {
      placeRackPicture(floor, kind, item->type, rack, slot, item->number);
    }
  }
  rackClipReSet(floor, kind, rack);
}

// Each list is checked on its own, since the prices may be shorter than the codes. Later entries
// move down one slot. For slot 0 the index wraps round to a huge value, but the function returns
// before using it.
void eraseEntry(const StoreRackLists& lists, int slot) {
  const auto at = static_cast<std::size_t>(slot - 1);
  if (slot < 1) return;
  if (at < lists.codes->size()) lists.codes->erase(lists.codes->begin() + static_cast<std::ptrdiff_t>(at));
  if (at < lists.prices->size()) lists.prices->erase(lists.prices->begin() + static_cast<std::ptrdiff_t>(at));
}

// Neither tests nor takes the move lock, and leaves the rack without pictures until
// storeClothInfoSet or storeSundryInfoSet draws it again.
void removeEntry(SalesFloor& floor, int kind, int rack, int slot) {
  const StoreRackLists lists = storeRackLists(floor, kind, rack);
  if (lists.codes == nullptr) return;
  clearRack(floor, kind, rack);
  eraseEntry(lists, slot);
  clothRackPopUpClear(floor);
  rackClipReSet(floor, kind, rack);
}

// "0" stands for no entry, so a list that is too short reads like one with an empty place.
std::string entryOr0(const std::vector<std::string>& list, std::size_t i) {
  return i < list.size() ? list[i] : "0";
}

// The mannequin lists hold one entry per kind: cloth at index 0, sundry at index 1.
void placeMannequin(SalesFloor& floor, int kind) {
  const auto entry = static_cast<std::size_t>(kind - 1);
  if (const auto item = data::parseClothCode(entryOr0(floor.game.tempStoreMannequinRackInfoArray, entry))) {
    placeRackPicture(floor, kind, item->type, mannequinRack(kind), 1, item->number);
  }
}

void removeMannequin(SalesFloor& floor, int kind) {
  widgets::removeItemClip(*slotHolder(floor, kind, mannequinRack(kind), 1));
}

// References into the game's own stored lists, not copies; writing through them would change the
// stored racks.
struct StoredRack {
  std::vector<std::string>& codes;
  std::vector<std::string>& prices;
};
// A rack number outside the range falls through to rack 1, so callers must pass a valid one, as
// the day's opening does.
StoredRack storedRack(game::mainclip& g, int kind, int rack) {
  if (kind == storeRackSundry) {
    if (rack == 2) return {g.storeSundryRackInfoArray2, g.storeSundryRackPriceArray2};
    return {g.storeSundryRackInfoArray1, g.storeSundryRackPriceArray1};
  }
  if (rack == 3) return {g.storeClothRackInfoArray3, g.storeClothRackPriceArray3};
  if (rack == 2) return {g.storeClothRackInfoArray2, g.storeClothRackPriceArray2};
  return {g.storeClothRackInfoArray1, g.storeClothRackPriceArray1};
}

}  // namespace

// The rack number is the index itself, so entry 0 is not reached here. Mannequins have no such
// lists: cloth rack 4 gives the null pair. Both pointers are set or null together, which is why
// callers test only codes.
StoreRackLists storeRackLists(SalesFloor& floor, int kind, int rack) {
  game::mainclip& g = floor.game;
  if (kind == storeRackCloth && rack >= 1 && rack <= 3) {
    return {&g.tempStoreClothRackInfoArray[static_cast<std::size_t>(rack)],
            &g.tempStoreClothRackPriceArray[static_cast<std::size_t>(rack)]};
  }
  if (kind == storeRackSundry && rack >= 1 && rack <= 2) {
    return {&g.tempStoreSundryRackInfoArray[static_cast<std::size_t>(rack)],
            &g.tempStoreSundryRackPriceArray[static_cast<std::size_t>(rack)]};
  }
  return {};
}

// The list test comes first: it turns down mannequins and guarantees that rackClip is not null in
// the next step.
bool storeRackShown(SalesFloor& floor, int kind, int rack) {
  if (storeRackLists(floor, kind, rack).codes == nullptr) return false;
  return rackClip(floor, kind, rack)->visible();
}

// The comparison is strict: at a capacity of 6, a rack of 5 has room and a rack of 6 has none.
bool storeRackHasRoom(SalesFloor& floor, int kind, int rack) {
  if (!storeRackShown(floor, kind, rack)) return false;
  return static_cast<int>(storeRackLists(floor, kind, rack).codes->size()) < capacity(floor, kind);
}

void storeClothInfoSet(SalesFloor& floor, int rack) {
  drawRack(floor, storeRackCloth, rack);
}
void storeSundryInfoSet(SalesFloor& floor, int rack) {
  drawRack(floor, storeRackSundry, rack);
}
// The slot argument is ignored; the whole rack is cleared.
void storeClothRackRemoveProc2(SalesFloor& floor, int rack, int) {
  clearRack(floor, storeRackCloth, rack);
}
void storeSundryRackRemoveProc2(SalesFloor& floor, int rack, int) {
  clearRack(floor, storeRackSundry, rack);
}
void storeClothRackRemoveProc(SalesFloor& floor, int rack, int slot) {
  removeEntry(floor, storeRackCloth, rack, slot);
}
void storeSundryRackRemoveProc(SalesFloor& floor, int rack, int slot) {
  removeEntry(floor, storeRackSundry, rack, slot);
}

// Only places the picture: the lists, the lock and the pop-up are left alone.
void storeRackClothCustomerAddClip(SalesFloor& floor, int type, int rack, int slot, int number) {
  placeRackPicture(floor, storeRackCloth, type, rack, slot, number);
}
void storeRackSundryCustomerAddClip(SalesFloor& floor, int type, int rack, int slot, int number) {
  placeRackPicture(floor, storeRackSundry, type, rack, slot, number);
}

std::optional<StoreRackEntry> storeRackTakeProc(SalesFloor& floor, int kind, int rack, int slot) {
  const StoreRackLists lists = storeRackLists(floor, kind, rack);
  // All refusals come before the lock is taken, so an early return cannot leave it held.
  if (lists.codes == nullptr || floor.isClothMovingNum != 1) return std::nullopt;
  if (slot < 1 || slot > static_cast<int>(lists.codes->size())) return std::nullopt;
  floor.isClothMovingNum = 0;
  const auto at = static_cast<std::size_t>(slot - 1);
  // Copied out before the erase, which would put the next entry at this index. Taking slot 2 of A,
  // B, C returns B and C is then drawn in slot 2.
  StoreRackEntry entry{(*lists.codes)[at], at < lists.prices->size() ? (*lists.prices)[at] : "0"};
  clearRack(floor, kind, rack);
  eraseEntry(lists, slot);
  drawRack(floor, kind, rack);
  floor.isClothMovingNum = 1;
  return entry;
}

bool storeRackAddProc(SalesFloor& floor, int kind, int rack, const std::string& code,
                      const std::string& price) {
  // storeRackHasRoom is true only for a rack that has lists, so the pointers below need no null
  // test.
  if (floor.isClothMovingNum != 1 || !storeRackHasRoom(floor, kind, rack)) return false;
  const StoreRackLists lists = storeRackLists(floor, kind, rack);
  floor.isClothMovingNum = 0;
  clearRack(floor, kind, rack);
  lists.codes->push_back(code);
  lists.prices->push_back(price);
  drawRack(floor, kind, rack);
  floor.isClothMovingNum = 1;
  return true;
}

// Works without the move lock and does not refresh the pop-up.
void storeMannequinDressProc(SalesFloor& floor, int kind, const std::string& code, const std::string& price) {
  auto& codes = floor.game.tempStoreMannequinRackInfoArray;
  auto& prices = floor.game.tempStoreMannequinRackPriceArray;
  const auto entry = static_cast<std::size_t>(kind - 1);
  if (kind != storeRackCloth && kind != storeRackSundry) return;
  // Must look at the old code, so it comes before the new one is written.
  if (entryOr0(codes, entry) != "0") removeMannequin(floor, kind);
  // Dressing the sundry mannequin on an empty list grows it to two entries and leaves "0" for the
  // cloth one.
  if (codes.size() <= entry) codes.resize(entry + 1, "0");
  if (prices.size() <= entry) prices.resize(entry + 1, "0");
  codes[entry] = code;
  prices[entry] = price;
  placeMannequin(floor, kind);
}

void storeRacksDaySet(SalesFloor& floor) {
  game::mainclip& g = floor.game;
  floor.isClothMovingNum = 1;
  for (int kind : {storeRackCloth, storeRackSundry}) {
    for (int rack = 1; rack <= rackCount(kind); ++rack) {
      const StoreRackLists lists = storeRackLists(floor, kind, rack);
      const StoredRack stored = storedRack(g, kind, rack);
      *lists.codes = stored.codes;
      // Prices are rebuilt to the length of the codes: three codes with one price give that price,
      // "0", "0", and surplus prices are dropped. Later appends to both lists thus stay paired.
      lists.prices->clear();
      for (std::size_t i = 0; i < stored.codes.size(); ++i)
        lists.prices->push_back(entryOr0(stored.prices, i));
    }
  }
  g.tempStoreMannequinRackInfoArray = g.storeMannequinRackInfoArray;
  g.tempStoreMannequinRackPriceArray = g.storeMannequinRackPriceArray;
  // Lists were filled for all racks, but only those held are drawn; the cap keeps a larger count
  // within the racks that exist.
  for (int rack = 1; rack <= std::min(g.storeClothRackHoldNum, 3); ++rack) storeClothInfoSet(floor, rack);
  for (int rack = 1; rack <= std::min(g.storeSundryRackHoldNum, 2); ++rack) storeSundryInfoSet(floor, rack);
  placeMannequin(floor, storeRackCloth);
  placeMannequin(floor, storeRackSundry);
}

// Clears by the working lists' lengths, so it has to run before the next opening overwrites them.
void storeRacksOutSet(SalesFloor& floor) {
  for (int kind : {storeRackCloth, storeRackSundry}) {
    for (int rack = 1; rack <= rackCount(kind); ++rack) clearRack(floor, kind, rack);
    // Clearing an empty holder does nothing, so an undressed mannequin is fine too.
    removeMannequin(floor, kind);
  }
}

}  // namespace salesfloor
