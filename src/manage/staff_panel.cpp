// The staff screen's panel: the person shown with name, description, picture, price and hire button, the
// selection record the hire dialog reads, the list's lock marks with the kind's hire gate, and list taps.
#include <string>

#include "data/staff.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "manage/staff_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace manage {

namespace {

using stage::Clip;

constexpr int slotCount = 5;

}  // namespace

// Works on the category and kind already set on the screen, so those must be chosen before the
// call. Besides drawing the panel, it fills the staffEmploy record that staffEmployProc later pays
// and hires from.
void StaffScreen::staffInfoViewProc(int person) {
  const int c = categoryMenuNum, k = categorySubMenuNum;
  const auto row = data::staffRow(static_cast<data::Place>(c), k, person);
  // An unknown person leaves the former selection, record and panel as they were, since nothing
  // has been changed yet.
  if (!row) return;
  Clip& s = *clip_;
  categoryItemNum = person;
  s.child("mc_staffmenuclip" + std::to_string(c)).gotoAndStop(k);

  const std::string& lang = game.gameLanguage;
  game.staffEmployTyp = c;
  game.staffEmploySub = k;
  game.staffEmployNum = person;
  game.staffEmployName = game.stage.words().get(row->nameKey, lang);
  game.staffEmployUnlockLevel = row->unlockLevel;
  game.staffEmployPriceTyp = static_cast<int>(row->price.typ);
  // The record holds the price after the offer, so the panel and the payment use the same amount.
  // Offer 4 names store kind 2: a price of 301 becomes 150 there by whole-number division and
  // stays 301 for other kinds.
  game.staffEmployPrice = staffOfferPrice(game.storyEventDiscountTypNum8, c, k, row->price.amount);
  game.staffEmployExp = game.stage.words().get(row->expKey, lang);

  Clip& picture = s.child("mc_staffdp" + std::to_string(c));
  picture.gotoAndStop(k);
  picture.child("mc_staff").gotoAndStop("staff" + std::to_string(person));
  s.child("txt_name").setText(game.staffEmployName);
  s.child("txt_exp").setText(game.staffEmployExp);

  Clip& currency = s.child("mc_pricetyp");
  Clip& price = s.child("txt_price");
  Clip& hire = s.child("btn_employ");
  const bool held = staffHeld(game, c, k, person);
  // The price type doubles as the frame number of the currency picture, so only types 1 and 2 may
  // reach it.
  const bool priced = game.staffEmployPriceTyp == 1 || game.staffEmployPriceTyp == 2;
  currency.setVisible(!held && priced);
  if (!held && priced) currency.gotoAndStop(game.staffEmployPriceTyp);
  price.setText(held ? "" : std::to_string(game.staffEmployPrice));
  hire.setVisible(true);
  // The frame is also state: btnEmploy goes on only from frame 2, so a held person cannot be hired
  // again from here.
  hire.gotoAndStop(held ? 1 : 2);
  game::languageFrame(game, hire.child("mc_textclip"));

  // This must follow the line that shows the hire button, because the gate only ever hides it.
  staffUnlockLevelCheck(c, k);
  slotsHighlight(person);
}

// A person outside 1 to 5 matches no slot and leaves them all unmarked.
void StaffScreen::slotsHighlight(int person) {
  for (int slot = 1; slot <= slotCount; ++slot)
    clip_->child("mc_dpbg" + std::to_string(slot)).gotoAndStop(slot == person ? 2 : 1);
}

void StaffScreen::staffUnlockLevelCheck(int category, int kind) {
  Clip& list = clip_->child("mc_staffmenuclip" + std::to_string(category));
  const int level = game.qmGameLevelNum;
  const int count = data::staffCount(static_cast<data::Place>(category), kind);
  for (int person = 1; person <= count; ++person) {
    const int needed = staffLockLevel(category, kind, person);
    // Level 0 means the person has no lock to show, so no mark is looked up.
    if (needed == 0) continue;
    Clip& mark = list.child("mc_unlock_staff" + std::to_string(kind) + "_" + std::to_string(person));
    mark.setVisible(level < needed);
    if (level < needed) mark.child("txt_level").setText(std::to_string(needed));
  }
  // The gate goes by the first person of the kind with a lock level, not by the one shown. With
  // levels 0, 5 and 8 it opens at level 5.
  if (!staffHireGateOpen(level, category, kind)) clip_->child("btn_employ").setVisible(false);
}

// A tap on a slot counts only for a person the kind has.
void StaffScreen::mcStaffmenuclipBtnBlankProc(int slot) {
  game::focus0(game);
  if (slot < 1 || slot > data::staffCount(static_cast<data::Place>(categoryMenuNum), categorySubMenuNum))
    return;
  // Slot and person numbers are the same. The panel comes first, then the figure in the room
  // preview.
  staffInfoViewProc(slot);
  staffImageViewProc(slot);
  game::gameEffectSound(game, 4);
}

void StaffScreen::btnEmploy() {
  game::focus0(game);
  if (clip_->child("btn_employ").currentFrame() != 2) return;
  game::messageMCOpen(game, "staffemploy");
  game::gameEffectSound(game, 2);
}

}  // namespace manage
