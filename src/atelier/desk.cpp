/*
 * Runs the cloth desk's drawer, from its slide to the page of designs it shows. An opening or a
 * category press goes through clothdeskCategoryBtnSet and clothdeskSubBtnSet to mcSubProc, which
 * draws one page; a page tab enters mcSubProc through mcSubTab. The page drawer shows price tags
 * but never hides old ones, so its callers clear them first where page lengths can differ. The
 * number of designs drawn is remembered so that the next page can take their pictures away.
 * deskInitSet arms the controls for a day and deskOutSet puts the drawer back for the next.
 */
#include "atelier/desk.h"

#include <string>

#include "atelier/atelier.h"
#include "data/cloth.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/prices.h"
#include "server/holdings_save.h"
#include "stage/clip.h"
#include "widgets/item_picture.h"

namespace atelier {

using game::mainclip;
using stage::Clip;

namespace {

Clip& deskPanel(Atelier& a) {
  return a.clip().child("mc_clothdeskclip");
}

// The page layouts: categories 2 and 6 (three and five designs a page) show the short board, without the
// last row and with fewer press areas.
bool shortBoard(int category) {
  return category == 2 || category == 6;
}
// The loop in mcSubProc switches areas from 5 upwards, so areas 1 to 4 are left alone and 4 is the
// lowest limit that has an effect.
int pressAreasShown(int category) {
  return category == 2 ? 4 : category == 6 ? 5 : clothdeskSlotMaxNum;
}

// The old pictures go first because their removal still reads the previous page's count. Storing
// the new count earlier would leave pictures behind when a long page gives way to a shorter one.
void clothdeskClothAddChildProc(Atelier& a, int type, int count, int offset) {
  clothDeskPopUpRemoveProc(a);
  for (int i = 1; i <= count; ++i) clothDeskPopUpAddClip(a, type, i, offset + i);
  a.clothdeskClothLengthNum = count;
}

// Hides the tabs of all categories, not just the one being left, so no caller has to know which
// was on view.
void clothdeskSubBtnReSet(Atelier& a) {
  Clip& panel = deskPanel(a);
  for (int k = 1; k <= clothdeskSlotMaxNum; ++k) panel.child("mc_lock" + std::to_string(k)).setVisible(false);
  for (int c = 1; c <= data::currentClothdeskCategoryMaxNum; ++c) {
    for (int k = 1; k <= data::clothSubGroupCount(c); ++k) {
      Clip& tab = panel.child("mc_sub" + std::to_string(c) + "_" + std::to_string(k));
      tab.gotoAndStop(1);
      tab.setVisible(false);
    }
  }
}

void clothdeskSubBtnSet(Atelier& a, int category) {
  clothdeskSubBtnReSet(a);
  Clip& panel = deskPanel(a);
  for (int k = 1; k <= data::clothSubGroupCount(category); ++k)
    panel.child("mc_sub" + std::to_string(category) + "_" + std::to_string(k)).setVisible(true);
  // Relies on the caller having set clothdeskSubMenuNum to 1, the page drawn next.
  panel.child("mc_sub" + std::to_string(category) + "_" + std::to_string(a.clothdeskSubMenuNum))
      .gotoAndStop(2);
  mcSubProc(a, category, 1);
}

void makeButtonIdle(Atelier& a) {
  Clip& make = deskPanel(a).child("btn_make");
  make.gotoAndStop(1);
  game::languageFrame(a.game, make.child("mc_textclip"));
}

// A page tab's press: the other categories hide the tags first and give a sound; the local items' pages,
// all of three designs, go straight to the page.
void mcSubTab(Atelier& a, int category, int page) {
  if (category == 2) {
    mcSubProc(a, category, page);
    return;
  }
  // mcSubProc turns on tags 1 to the page's count and leaves the rest, so going from a longer page
  // to a shorter one would otherwise keep stale prices in the empty slots.
  clothdestPriceViewVisibleFalse(a);
  mcSubProc(a, category, page);
  game::gameEffectSound(a.game, 4);
}

}  // namespace

// ---- The rules

int clothdeskDesignNum(int category, int page, int slot) {
  return data::clothNumberAt(category, page, slot);
}

// Design numbers count from 1 while the list counts from 0, so design 7 reads entry 6. A number
// below 1 or past the list's end counts as not owned, and the two bounds are tested before the
// entry is read.
bool clothdeskOwned(const mainclip& game, int type, int number) {
  const std::vector<int>& held = server::clothHoldList(game, type);
  return number >= 1 && static_cast<std::size_t>(number) <= held.size() &&
         held[static_cast<std::size_t>(number - 1)] > 0;
}

// ---- The panel's slide

void clothdeskMoveStart(Atelier& a, int direction) {
  // Direction 2 opens and 1 shuts. Whether the panel is away from its open position is read before
  // the slide starts; one already open is not set up again, while one caught halfway is.
  Clip& panel = deskPanel(a);
  const bool fromShut = direction == 2 && panel.x() != a.clothdesk.xNum2;
  if (!a.clothdesk.start(panel, direction)) return;
  if (!fromShut) return;
  deskLanguageSet(a);
  // Each opening shows the category seen last at its first page, nothing chosen, the queue counted.
  clothdestPriceViewVisibleFalse(a);
  clothdeskCategoryBtnSet(a, a.clothdeskCategoryNum);
  // Set here explicitly because clothdestDpBgReset leaves the make button alone during a tutorial.
  makeButtonIdle(a);
  panel.child("txt_num").setText(std::to_string(static_cast<int>(a.clothWorkBoardTypArray.size())));
}

// ---- Categories and pages

void mcClothcategoryProc(Atelier& a, int category) {
  game::focus0(a.game);
  clothdestPriceViewVisibleFalse(a);
  clothdestDpBgReset(a);
  clothdeskCategoryBtnSet(a, category);
}

// Leaves the price tags of the earlier page in place, so both callers hide them beforehand.
void clothdeskCategoryBtnSet(Atelier& a, int category) {
  Clip& panel = deskPanel(a);
  materialClipFrameReset(a, 1);
  for (int c = 1; c <= data::currentClothdeskCategoryMaxNum; ++c)
    panel.child("mc_clothcategory" + std::to_string(c)).gotoAndStop(1);
  panel.child("btn_mannequin").gotoAndStop(1);
  a.clothdeskCategoryNum = category;
  // Must come before clothdeskSubBtnSet, which uses this number to pick the tab to mark.
  a.clothdeskSubMenuNum = 1;
  panel.child("mc_clothcategory" + std::to_string(category)).gotoAndStop(2);
  clothdeskSubBtnSet(a, category);
}

void mcSubProc(Atelier& a, int category, int page) {
  mainclip& game = a.game;
  Clip& panel = deskPanel(a);
  game::focus0(game);
  clothdestDpBgReset(a);
  materialClipFrameReset(a, 1);
  panel.child("btn_mannequin").gotoAndStop(1);
  panel.child("mc_popupimage").gotoAndStop(shortBoard(category) ? 2 : 1);
  for (int k = 9; k <= clothdeskSlotMaxNum; ++k)
    panel.child("mc_dpbg" + std::to_string(k)).setVisible(!shortBoard(category));
  // Category 6 keeps area 5 and hides those from 6 on; category 2 hides 5 as well; the others show
  // them all.
  for (int k = 5; k <= clothdeskSlotMaxNum; ++k)
    panel.child("btn_blank" + std::to_string(k)).setVisible(k <= pressAreasShown(category));

  const int count = data::clothSubGroupSize(category, page);
  // The offset is one less than the page's first design number, so slot numbers can be added
  // directly: if the page starts at design 13, the offset is 12 and slot 3 holds design 15.
  const int offset = clothdeskDesignNum(category, page, 1) - 1;
  for (int i = 1; i <= count; ++i) {
    Clip& tag = panel.child("mc_price" + std::to_string(i));
    tag.setVisible(true);
    // The base price of the tier of pieces made; the costume and mystery sets add their finished sets' bonus.
    tag.child("txt_num").setText(std::to_string(rules::clothSalesPriceProc(game, category, offset + i)));
  }
  for (int k = 1; k <= data::clothSubGroupCount(category); ++k)
    panel.child("mc_sub" + std::to_string(category) + "_" + std::to_string(k)).gotoAndStop(k == page ? 2 : 1);
  clothdeskClothAddChildProc(a, category, count, offset);
  a.clothdeskSubMenuNum = page;
  // The starter line is owned whole; every other slot past the page's end stays unmarked.
  for (int j = 1; j <= clothdeskSlotMaxNum; ++j) {
    // The test against count comes before the ownership check, so on a page of five, slot 6 is
    // never judged by a design that belongs to another page. Setting all slots also clears marks
    // left by the previous page.
    const bool locked = category != 1 && j <= count && !clothdeskOwned(game, category, offset + j);
    panel.child("mc_lock" + std::to_string(j)).setVisible(locked);
  }
}

void clothdestPriceViewVisibleFalse(Atelier& a) {
  Clip& panel = deskPanel(a);
  for (int k = 1; k <= clothdeskSlotMaxNum; ++k)
    panel.child("mc_price" + std::to_string(k)).setVisible(false);
}

// Clears the slot highlights. During a tutorial the make button keeps its current frame.
void clothdestDpBgReset(Atelier& a) {
  Clip& panel = deskPanel(a);
  for (int k = 1; k <= clothdeskSlotMaxNum; ++k) panel.child("mc_dpbg" + std::to_string(k)).gotoAndStop(1);
  if (a.game.isTutorialModeNum == 0) makeButtonIdle(a);
}

// ---- Pictures

void clothDeskPopUpAddClip(Atelier& a, int type, int slot, int number) {
  // A slot outside the board is ignored, so a page longer than the board loses its surplus
  // pictures here.
  if (slot < 1 || slot > clothdeskSlotMaxNum) return;
  Clip& holder = deskPanel(a).child("mc_clothdp" + std::to_string(slot));
  widgets::addItemClip(a.game.art, {&holder}, data::ItemPicture::Large, widgets::ItemKinds::All, type,
                       number);
}

void clothDeskPopUpRemoveProc(Atelier& a) {
  Clip& panel = deskPanel(a);
  // Relies on the count stored by the last page drawn, capped at the number of holders.
  for (int k = 1; k <= a.clothdeskClothLengthNum && k <= clothdeskSlotMaxNum; ++k)
    widgets::removeItemClip(panel.child("mc_clothdp" + std::to_string(k)));
}

// ---- Run start, tear-down and words

void deskInitSet(Atelier& a) {
  Clip& panel = deskPanel(a);
  a.clothdesk.reset(panel);
  a.materialbox.reset(a.clip().child("mc_materialboxclip"));

  // This is the desk standing in the room, whose press opens the drawer; the similarly named
  // mc_clothdeskclip is the drawer itself.
  Clip& desk = a.atelierclip().child("mc_clothdesk");
  desk.onRelease([&a](stage::PointerEvent&) {
    mainclip& g = a.game;
    game::focus0(g);
    // A rack pop-up standing open is put away at once: one drawer at a time.
    Clip& rackpanel = a.clip().child("mc_clothrackclip");
    if (a.clothrack.isOpen(rackpanel)) {
      // The move guide is put back on its first frame before the pop-up shuts, as
      // atelierPanelsSnapShut does.
      if (Clip* guide = rackpanel.find("mc_clothmoveguide")) guide->gotoAndStop(1);
      a.clothrack.snapShut(rackpanel);
    }
    clothdeskMoveStart(a, 2);
    game::gameEffectSound(g, 24);
  });
  panel.child("btn_x").onRelease([&a](stage::PointerEvent&) {
    game::focus0(a.game);
    clothdeskMoveStart(a, 1);
    game::gameEffectSound(a.game, 7);
  });
  // The handlers copy c and k because the loop variables are gone by the time a button is pressed.
  // The category sound is played here, not in mcClothcategoryProc, whereas mcSubTab plays its own.
  for (int c = 1; c <= data::currentClothdeskCategoryMaxNum; ++c) {
    game::armButton(panel.child("mc_clothcategory" + std::to_string(c)), [&a, c] {
      mcClothcategoryProc(a, c);
      game::gameEffectSound(a.game, 3);
    });
    for (int k = 1; k <= data::clothSubGroupCount(c); ++k)
      game::armButton(panel.child("mc_sub" + std::to_string(c) + "_" + std::to_string(k)),
                      [&a, c, k] { mcSubTab(a, c, k); });
  }
  deskMakeInitSet(a);
  materialBoxInitSet(a);
}

// Within a day the drawer reopens on the category seen last; resetting the choice here makes the
// next day begin at category 1 with no design chosen.
void deskOutSet(Atelier& a) {
  Clip& panel = deskPanel(a);
  a.materialbox.reset(a.clip().child("mc_materialboxclip"));
  a.clothdesk.reset(panel);
  clothDeskPopUpRemoveProc(a);
  panel.child("mc_effectclip").gotoAndStop(1);  // a make under way is dropped with the day
  a.clothdeskCategoryNum = 1;
  a.clothdeskSubMenuNum = 1;
  a.clothNum = 0;
  a.clothMakeMaterialNum = 0;
}

// Runs at each opening from shut, so a language changed while the drawer was away shows the next
// time it opens.
void deskLanguageSet(Atelier& a) {
  mainclip& game = a.game;
  Clip& panel = deskPanel(a);
  game::languageFrame(game, panel.child("mc_textclip1"));
  game::languageFrame(game, panel.child("mc_textclip2"));
  for (int c = 1; c <= data::currentClothdeskCategoryMaxNum; ++c)
    game::languageFrame(game, panel.child("mc_clothcategory" + std::to_string(c)).child("mc_textclip"));
  game::languageFrame(game, panel.child("btn_make").child("mc_textclip"));
  // Looked up with find and tested, so a mannequin button without a text clip is skipped.
  if (Clip* words = panel.child("btn_mannequin").find("mc_textclip")) game::languageFrame(game, *words);
  materialBoxLanguageSet(a);
}

}  // namespace atelier
