/*
 * Keeps each atelier rack as two parallel lists in the game's state, item codes and prices, and
 * keeps the room's pictures and the pop-up in step with them. A finished piece enters through
 * clothDisplayRack, which appends it to the first rack with room and draws that one picture. A
 * removal clears the rack's pictures and erases the entry but does not redraw the room, so
 * atelierRackInfoSet has to follow. Both paths refresh whichever rack the pop-up has on view.
 * While a piece is being added isClothMovingNum is 0, and taps on the pop-up are refused until it
 * is 1 again.
 */
#include "atelier/racks.h"

#include <algorithm>
#include <string>

#include "atelier/atelier.h"
#include "data/cloth.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "widgets/item_picture.h"
#include "widgets/rack_view.h"

namespace atelier {

namespace {

std::string num(int n) {
  return std::to_string(n);
}

stage::Clip& slotHolder(Atelier& a, int kind, int rack, int slot) {
  return atelierRackClip(a, kind, rack)
      .child((kind == atelierRackCloth ? "mc_cloth" : "mc_sundry") + num(slot));
}

// The slots that hold pictures: one a holder, so a list longer than the holders keeps its extra entries
// undrawn.
int drawnLength(const AtelierRackLists& lists) {
  return std::min<int>(static_cast<int>(lists.codes->size()), widgets::rackPanelSlotMaxNum);
}

void placeRackPicture(Atelier& a, int kind, int type, int rack, int slot, int number) {
  if (slot < 1 || slot > widgets::rackPanelSlotMaxNum) return;
  const auto kinds = kind == atelierRackCloth ? widgets::ItemKinds::Clothing : widgets::ItemKinds::Sundries;
  widgets::addItemClip(a.game.art, {&slotHolder(a, kind, rack, slot)}, data::ItemPicture::Rack, kinds, type,
                       number);
}

// Takes down pictures only. The number of holders visited comes from the list's present length, so
// it must run while the list still matches what is drawn.
void clearRack(Atelier& a, int kind, int rack) {
  const AtelierRackLists lists = atelierRackLists(a, kind, rack);
  if (lists.codes == nullptr) return;
  const int length = drawnLength(lists);
  for (int slot = 1; slot <= length; ++slot) widgets::removeItemClip(slotHolder(a, kind, rack, slot));
}

// Adds pictures without emptying the holders first; on a removal, removeEntry has already done
// that.
void drawRack(Atelier& a, int kind, int rack) {
  const AtelierRackLists lists = atelierRackLists(a, kind, rack);
  if (lists.codes == nullptr) return;
  const int length = drawnLength(lists);
  for (int slot = 1; slot <= length; ++slot) {
    // A code that names no item of the rack's kind leaves its slot empty; the next takes the next slot.
    if (const auto item = data::parseClothCode((*lists.codes)[static_cast<std::size_t>(slot - 1)]))
      placeRackPicture(a, kind, item->type, rack, slot, item->number);
  }
  // The cursor is only ever turned on here; mcClothrackclipBtnblankProc hides it when the last
  // piece is tapped away.
  if (!lists.codes->empty()) atelierRackClip(a, kind, rack).child("mc_cursor").setVisible(true);
  // Redraws the rack the pop-up has on view, which need not be the one just drawn.
  clothrackViewProc(a, a.clothRackCategoryNum, a.clothRackSubMenuNum);
}

void removeEntry(Atelier& a, int kind, int rack, int slot) {
  const AtelierRackLists lists = atelierRackLists(a, kind, rack);
  if (lists.codes == nullptr) return;
  // Before the erase, not after: with five entries drawn, a list already cut to four would leave
  // the picture in slot 5 hanging.
  clearRack(a, kind, rack);
  const auto at = static_cast<std::size_t>(slot - 1);
  // Slot 3 is index 2 in both lists, and later entries move down one, so old slot 4 becomes slot
  // 3. Each list is checked against its own length, since the prices may be fewer than the codes.
  if (slot >= 1 && at < lists.codes->size()) lists.codes->erase(lists.codes->begin() + static_cast<long>(at));
  if (slot >= 1 && at < lists.prices->size())
    lists.prices->erase(lists.prices->begin() + static_cast<long>(at));
  clothRackPopUpRemoveProc(a);
  clothrackViewProc(a, a.clothRackCategoryNum, a.clothRackSubMenuNum);
}

stage::Clip& toggle(Atelier& a) {
  return a.clip().child("mc_clothautomoveclip");
}

// Tutorial 4 (the first full rack) opens once, over no menu, when the atelier is shown after the first day's
// tutorial.
void fullRackTutorialCheck(Atelier& a) {
  game::mainclip& g = a.game;
  // A step past the end of the array counts as not done, so a short array fails done(1) and passes
  // !done(3).
  const auto done = [&g](std::size_t step) {
    return step < g.tutorialDataInfoArray.size() && g.tutorialDataInfoArray[step] == 1;
  };
  const bool noMenu = g.gameMenuNum == 0 || g.gameMenuNum == 1;
  // Only cloth rack 1 is measured, and the comparison also holds for a list longer than the
  // maximum. The last operand guards the call, as tutoMCOpen may not be set.
  if (g.mapStoreMenuNum == 22 && done(1) && !done(3) && g.isTutorialModeNum == 0 && g.isStoryModeNum == 0 &&
      noMenu && static_cast<int>(g.tempAtelierClothRackInfoArray[1].size()) >= g.currentClothRackMaxNum &&
      g.tutoMCOpen)
    g.tutoMCOpen(g, 4);
}

}  // namespace

// The pointers lead into the game's own arrays, so a push or erase through them changes the stored
// rack. Cloth has racks 1 and 2, sundries rack 1. For anything else both pointers are null
// together, which is why callers test `codes` alone.
AtelierRackLists atelierRackLists(Atelier& a, int kind, int rack) {
  game::mainclip& g = a.game;
  if (kind == atelierRackCloth && (rack == 1 || rack == 2)) {
    const auto r = static_cast<std::size_t>(rack);
    return {&g.tempAtelierClothRackInfoArray[r], &g.tempAtelierClothRackPriceArray[r]};
  }
  if (kind == atelierRackSundry && rack == 1)
    return {&g.tempAtelierSundryRackInfoArray[1], &g.tempAtelierSundryRackPriceArray[1]};
  return {};
}

int atelierRackCapacity(const Atelier& a, int kind) {
  return kind == atelierRackCloth ? a.game.currentClothRackMaxNum : data::currentSundryRackMaxNum;
}

stage::Clip& atelierRackClip(Atelier& a, int kind, int rack) {
  return a.atelierclip().child((kind == atelierRackCloth ? "mc_clothrack" : "mc_sundryrack") + num(rack));
}

void racksInitSet(Atelier& a) {
  a.clothRackCategoryNum = 1;
  a.clothRackSubMenuNum = 1;
  a.rackSelectNum = 0;
  a.tempStoreClothRackLenthNum = 0;
  a.clothMoveModeNum = a.sundryMoveModeNum = 1;
  a.clothMoveSelectNum = a.sundryMoveSelectNum = 1;
  a.clothAutoMoveModeNum = 1;
  // 1 means free and 0 means a move is under way; starting at 0 would make the pop-up refuse every
  // tap.
  a.isClothMovingNum = 1;
  for (int rack = 1; rack <= 2; ++rack) {
    atelierRackClip(a, atelierRackCloth, rack).child("btn_blank").onRelease([&a, rack](stage::PointerEvent&) {
      clothrackMoveStart(a, 2, atelierRackCloth, rack);
    });
  }
  atelierRackClip(a, atelierRackSundry, 1).child("btn_blank").onRelease([&a](stage::PointerEvent&) {
    clothrackMoveStart(a, 2, atelierRackSundry, 1);
  });
  toggle(a).onPress([&a](stage::PointerEvent&) { mcClothautomoveclip(a); });
  rackPopupInitSet(a);
}

void atelierRackInfoSet(Atelier& a, int kind, int rack) {
  drawRack(a, kind, rack);
}
void atelierRackRemoveProc(Atelier& a, int kind, int rack, int slot) {
  removeEntry(a, kind, rack, slot);
}
void atelierClothInfoSet(Atelier& a, int rack) {
  drawRack(a, atelierRackCloth, rack);
}
void atelierSundryInfoSet(Atelier& a, int rack) {
  drawRack(a, atelierRackSundry, rack);
}
void atelierClothRackRemoveProc(Atelier& a, int rack, int slot) {
  removeEntry(a, atelierRackCloth, rack, slot);
}
// Only the pictures go and the lists keep their entries; the slot argument is ignored.
void atelierClothRackRemoveProc2(Atelier& a, int rack, int) {
  clearRack(a, atelierRackCloth, rack);
}

// The entry must already be in the lists, because the pop-up refresh reads them and not these
// arguments.
void atelierRackCustomerAddClip(Atelier& a, int kind, int type, int rack, int slot, int number) {
  placeRackPicture(a, kind, type, rack, slot, number);
  clothrackViewProc(a, a.clothRackCategoryNum, a.clothRackSubMenuNum);
}

// `kind` must be cloth or sundries, since the lists are used without a null test. With a capacity
// of 6, rack 1 holding 6 and rack 2 holding 2, a cloth becomes slot 3 of rack 2. If no rack has
// room, or the code is noClothCode, nothing is added.
void clothDisplayRack(Atelier& a, int kind, int type, int number, std::int64_t price) {
  game::mainclip& g = a.game;
  a.isClothMovingNum = 0;
  const std::string code = data::clothCode(type, number);
  const int capacity = atelierRackCapacity(a, kind);
  // The clamp keeps the loop on racks that atelierRackLists knows: a hold count of 0 still tries
  // rack 1, and 3 stops at rack 2.
  const int racks = kind == atelierRackCloth ? std::clamp(g.atelierClothRackHoldNum, 1, 2) : 1;
  for (int rack = 1; rack <= racks && code != data::noClothCode; ++rack) {
    const AtelierRackLists lists = atelierRackLists(a, kind, rack);
    if (static_cast<int>(lists.codes->size()) >= capacity) continue;
    lists.codes->push_back(code);
    lists.prices->push_back(std::to_string(price));
    // The length after the push is the new piece's slot number. A slot beyond the holders gets no
    // picture, though its entry stays listed.
    atelierRackCustomerAddClip(a, kind, type, rack, static_cast<int>(lists.codes->size()), number);
    if (g.mapStoreMenuNum == 22) game::gameEffectSound(g, 29);
    atelierRackClip(a, kind, rack).child("mc_cursor").setVisible(true);
    break;
  }
  // Set to 1 on every path, even when rackAutoMove had set it to 0 before falling back to this
  // call.
  a.isClothMovingNum = 1;
  if (kind == atelierRackCloth) fullRackTutorialCheck(a);
}

void colthAutoModeChangeProc(Atelier& a) {
  a.clothAutoMoveModeNum = a.clothAutoMoveModeNum == 1 ? 0 : 1;
}

void mcClothautomoveclip(Atelier& a) {
  game::focus0(a.game);
  stage::Clip& t = toggle(a);
  const int frame = t.currentFrame();
  // The toggle rests on frames 1, 20 and 39. A press in between is dropped before the mode flips,
  // so the mode changes once for each turn of the clip.
  if (frame != 1 && frame != 20 && frame != 39) return;  // still turning
  // Frame 20 plays on from 21, while 1 and 39 both start again from 2, so 39 counts as the same
  // position as 1.
  t.gotoAndPlay(frame == 20 ? 21 : 2);
  game::languageFrame(a.game, t.child("mc_textclip"));
  colthAutoModeChangeProc(a);
}

// Closes the pop-up and empties the racks on show. The move targets, the chosen floor racks and
// the automatic mode are not touched, so they carry over.
void racksOutSet(Atelier& a) {
  clothrackCloseNow(a);
  clothrackRemoveListener(a);
  clothRackPopUpRemoveProc(a);
  a.clothRackCategoryNum = 1;
  a.clothRackSubMenuNum = 1;
  a.clothrack.reset(clothrackClip(a));
  a.isClothMovingNum = 1;
  a.clothDragClipDivision = a.clothDragClipRackNum = a.clothDragClipTypNum = a.clothDragClipSubNum = 0;
  a.clothDragClipPriceNum = 0;
  // The pictures go; the lists keep their entries until the next day's opening.
  for (int rack = 1; rack <= 2; ++rack) clearRack(a, atelierRackCloth, rack);
  clearRack(a, atelierRackSundry, 1);
}

}  // namespace atelier
