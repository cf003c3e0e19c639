// The decoration screen's categories, kinds and item panel: the layouts copied from the applied decoration,
// the previews drawn from them, and the panel that fills the decoration selection record.
#include <algorithm>
#include <string>

#include "data/decoration.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "manage/deco_purchase.h"
#include "manage/deco_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/store_room.h"

namespace manage {

namespace {

using stage::Clip;

// The strip's card slots: decoInfoViewProc walks all of them and hides those past the kind's last
// design, so this must match the cards the strip really holds.
constexpr int storeSlots = 28;
constexpr int atelierSlots = 18;

// The first `count` entries of an applied list (a missing entry reads as no design).
std::vector<int> firstEntries(const std::vector<int>& list, int count) {
  // A count of zero or less gives an empty list: the size is held at 0 and the loop does not run.
  std::vector<int> out(static_cast<std::size_t>(std::max(count, 0)), 0);
  for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = widgets::layoutEntry(list, i);
  return out;
}

// The atelier's labelled frames: a floor or wallpaper outside its designs shows none, a box or desk the
// basic one.
std::string atelierFrame(const char* prefix, int design, int count, int none) {
  // With 12 floor designs, design 5 gives "fl5", while 0 or 13 falls back to `none` and gives
  // "fl0".
  return prefix + std::to_string(design >= 1 && design <= count ? design : none);
}

}  // namespace

// Items count from 1 and the holding list from 0, so design 3 reads entry 2. A negative entry
// reads as 0. The pointer needs no null check because kinds 1 and 2 always have a list.
int decoHeldNum(const game::mainclip& g, int category, int kind, int item) {
  // A floor or wallpaper copy covers one tile or panel: the count is what the panel tells.
  if (category == 1 && (kind == 1 || kind == 2))
    return std::max(widgets::layoutEntry(*storeDecoHoldArray(g, kind), item - 1), 0);
  // Fixtures and all atelier designs are simply had or not had, so the answer is 1 or 0.
  return decoItemHeld(g, category, kind, item) ? 1 : 0;
}

void DecorationScreen::wirePanel() {
  Clip& panel = uimenu();
  for (int c = 1; c <= 2; ++c) {
    const int kinds = c == 1 ? data::currentStoreDecoKindsMaxNum : data::currentAtelierDecoKindsMaxNum;
    for (int k = 1; k <= kinds; ++k)
      panel.child("mc_menu" + std::to_string(c) + "_" + std::to_string(k))
          .onPress([this, k](stage::PointerEvent&) {
            // mcMenuProc1 and mcMenuProc2: the buttons shown are the category's own.
            game::focus0(game);
            // Only the kind is passed on: the category comes from categoryMenuNum, and subMenuSet
            // keeps the other category's buttons hidden, so a press cannot come from the wrong
            // one.
            subMenuSet(k);
            game::gameEffectSound(game, 3);
          });
  }
}

// Throws away the screen's unsaved choices for the category: the working values are copied from
// the applied ones first, and the preview is then drawn from those copies. Any category but 1 and
// 2 is ignored.
void DecorationScreen::decoInfoSet(int category) {
  if (category == 1) {
    storeFloorInfoUpdateProc();
    storeWallpaperInfoUpdateProc();
    // The working array is indexed by kind, the applied list from 0: kind 5 is read from entry 2.
    // decoInfoSaveProc writes back with the same shift.
    for (int k = 3; k <= 6; ++k)
      currentDecoNum1[static_cast<std::size_t>(k)] = widgets::layoutEntry(game.storeDecoApplyArray, k - 3);
    widgets::StoreFurnishing f;
    // The furnishing points at the working lists instead of copying them, so both must be up to
    // date before the draw.
    f.floors = &currentDecoNum1_1;
    f.walls = &currentDecoNum1_2;
    f.racks = currentDecoNum1[3];
    f.dressRoom = currentDecoNum1[4];
    f.packingStand = currentDecoNum1[5];
    f.counter = currentDecoNum1[6];
    widgets::storeRoomDraw(game.art, viewclip1(), game.storeSizeTypNum, f, widgets::RackMask::ShownFor6);
    return;
  }
  if (category != 2) return;
  // The leading 0 is a filler that lets the kinds 1 to 4 serve as the index.
  currentDecoNum2 = {0, game.atelierFloorApplyNum, game.atelierWallpaperApplyNum,
                     game.atelierMaterialBoxApplyNum, game.atelierClothDeskApplyNum};
  Clip& view = viewclip2();
  const int floors = data::decoCount(data::Place::Atelier, 1);
  const int walls = data::decoCount(data::Place::Atelier, 2);
  const int fixtures = data::decoCount(data::Place::Atelier, 3);
  // At least 36 tiles are set even when the current size has fewer, so tiles outside the present
  // room do not keep an old frame. The wallpaper loop does the same with 12 panels.
  for (int k = 1; k <= std::max(game.currentAtelierFloorMaxNum, 36); ++k)
    view.child("mc_floor" + std::to_string(k)).gotoAndStop(atelierFrame("fl", currentDecoNum2[1], floors, 0));
  for (int k = 1; k <= std::max(game.currentAtelierWallpaperMaxNum, 12); ++k)
    view.child("mc_wallpaper" + std::to_string(k))
        .gotoAndStop(atelierFrame("wa", currentDecoNum2[2], walls, 0));
  view.child("mc_materialbox").gotoAndStop(atelierFrame("mb", currentDecoNum2[3], fixtures, 1));
  view.at("mc_clothdesk.mc_desk").gotoAndStop(atelierFrame("cd", currentDecoNum2[4], fixtures, 1));
}

// Redraws one kind of the store preview from the applied layout. The old pieces are cleared before
// the new ones are added, and working changes that never reached the applied list are dropped.
void DecorationScreen::decoFloorWallpaperInfoSet(int category, int kind) {
  if (category != 1 || (kind != 1 && kind != 2)) return;
  const bool floor = kind == 1;
  const int count = floor ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
  Clip& view = viewclip1();
  for (int k = 1; k <= count; ++k)
    widgets::storeRoomLayerClear(
        view.at((floor ? "mc_floor" : "mc_wallpaper") + std::to_string(k) + ".mc_load"));
  if (floor) {
    storeFloorInfoUpdateProc();
    // The update just above made the list exactly `count` entries long, so k - 1 stays inside it.
    for (int k = 1; k <= count; ++k) decoFloorAddClip(k, currentDecoNum1_1[static_cast<std::size_t>(k - 1)]);
  } else {
    storeWallpaperInfoUpdateProc();
    for (int k = 1; k <= count; ++k)
      decoWallpaperAddClip(k, currentDecoNum1_2[static_cast<std::size_t>(k - 1)]);
  }
}

void DecorationScreen::storeFloorInfoUpdateProc() {
  // The "prev" list is the saved layout that the command's previews return to, and the "current"
  // one is the working copy. Both restart equal here, so call this only after the applied list has
  // its new values.
  prevDecoNum1_1 = firstEntries(game.storeFloorApplyArray, game.currentStoreFloorMaxNum);
  currentDecoNum1_1 = prevDecoNum1_1;
}

void DecorationScreen::storeWallpaperInfoUpdateProc() {
  prevDecoNum1_2 = firstEntries(game.storeWallpaperApplyArray, game.currentStoreWallpaperMaxNum);
  currentDecoNum1_2 = prevDecoNum1_2;
}

void DecorationScreen::categoryMenuSet(int category) {
  categorySubMenuNum = 1;
  for (int tab = 1; tab <= 2; ++tab) {
    Clip& t = clip_->child("mc_menu" + std::to_string(tab));
    t.gotoAndStop(tab == category ? 2 : 1);
    game::languageFrame(game, t.child("mc_menutext"));
  }
  viewclip1().setVisible(category == 1);
  viewclip2().setVisible(category == 2);
  // Has to be set before subMenuSet, which reads it to pick the buttons, the strip and the
  // recorded choices.
  categoryMenuNum = category;
  subMenuSet(1);
}

void DecorationScreen::subMenuSet(int kind) {
  Clip& panel = uimenu();
  // A page opens with nothing to apply; decoImageViewProc brings the button back once a held
  // design is chosen.
  panel.child("btn_decoinfosave").setVisible(false);
  for (int c = 1; c <= 2; ++c) {
    const int kinds = c == 1 ? data::currentStoreDecoKindsMaxNum : data::currentAtelierDecoKindsMaxNum;
    for (int k = 1; k <= kinds; ++k) {
      Clip& button = panel.child("mc_menu" + std::to_string(c) + "_" + std::to_string(k));
      button.gotoAndStop(c == categoryMenuNum && k == kind ? 2 : 1);
      button.setVisible(c == categoryMenuNum);
    }
    menuStrip(c).setVisible(c == categoryMenuNum);
  }
  if (categoryMenuNum == 1) decoUnlockLevelCheck();
  // decoInfoViewProc takes the kind from this field, so it must be recorded before the call at the
  // end.
  categorySubMenuNum = kind;
  // The fixtures and the atelier open on the design chosen last; the floor and the walls, a design per
  // tile, on the first.
  int item = 1;
  // If the store's kind 4 has design 7 recorded, the page opens on 7. For store kinds 1 and 2 this
  // is 0 and the page opens on design 1.
  const int chosen = categoryMenuNum == 1
                         ? (kind >= 3 && kind <= 6 ? currentDecoNum1[static_cast<std::size_t>(kind)] : 0)
                         : (kind >= 1 && kind <= 4 ? currentDecoNum2[static_cast<std::size_t>(kind)] : 0);
  if (chosen > 0) item = chosen;
  decoInfoViewProc(item);
}

// Designs 3 to 12 share levels in pairs: 3 and 4 both give index 1, 11 and 12 both give index 5.
// Design 14 shares index 2 with designs 5 and 6. Numbers outside these cases return 0.
int DecorationScreen::decoUnlockLevelOf(int item) const {
  if (item == 14) return tempLevel[2];
  if (item >= 3 && item <= 12) return tempLevel[static_cast<std::size_t>((item - 1) / 2)];
  return item >= 1 && item <= 2 ? 1 : 0;
}

// Shows one design on the panel and writes it into the game's decoItem fields, which the purchase
// steps read later. Whatever is shown here is therefore what gets bought, at the price worked out
// here.
void DecorationScreen::decoInfoViewProc(int item) {
  const int c = categoryMenuNum;
  const int k = categorySubMenuNum;
  const data::Place place = c == 1 ? data::Place::Store : data::Place::Atelier;
  const auto row = data::decoRow(place, k, item);
  // An unknown design leaves the panel and the record as they were.
  if (!row) return;
  // Only the store is bound to levels; the atelier's designs always pass.
  const bool levelReached = c != 1 || game.qmGameLevelNum >= decoUnlockLevelOf(item);
  categoryItemNum = item;
  menuStrip(c).gotoAndStop(k);

  const auto& words = game.stage.words();
  std::string title = words.get(row->titleKey, game.gameLanguage);
  if (!row->titleWordKey.empty()) title += " " + words.get(row->titleWordKey, game.gameLanguage);
  game.decoItemTyp = c;
  game.decoItemSub = k;
  game.decoItemNum = item;
  game.decoItemName = title;
  game.decoItemExp = title;
  game.decoItemUnlockLevel = row->unlockLevel;
  game.decoItemPriceTyp = static_cast<int>(row->price.typ);
  // The purchase steps charge this field, not the table's row, so the halving below changes both
  // the figure shown and the sum paid: 500 becomes 250.
  game.decoItemPrice = row->price.amount;
  // The story's half-price offer on fixtures: design 8 alone, or every design.
  if (game.storyEventDiscountTypNum7 == 1 && k != 1 && k != 2 &&
      (game.storyEventDiscountTypNum7_1 == 2 || (game.storyEventDiscountTypNum7_1 == 1 && item == 8)))
    game.decoItemPrice /= 2;

  Clip& panel = uimenu();
  panel.child("txt_name").setText(game.decoItemExp);
  Clip& priceTyp = panel.child("mc_pricetyp");
  Clip& price = panel.child("txt_price");
  Clip& hold = panel.child("mc_hold");
  Clip& holdCount = panel.child("txt_hold");
  Clip& buy = panel.child("btn_decoitembuy");
  auto showPrice = [&](bool shown) {
    // A type of 0 hides the currency icon instead of choosing a frame for it; the amount is still
    // written.
    priceTyp.setVisible(shown && game.decoItemPriceTyp > 0);
    if (shown && game.decoItemPriceTyp > 0) priceTyp.gotoAndStop(game.decoItemPriceTyp);
    price.setText(shown ? std::to_string(game.decoItemPrice) : "");
  };
  // Frame 0 hides the button. Otherwise it also stays hidden below the unlock level, unless the
  // caller waives that.
  auto showButton = [&](int frame, bool whateverLevel = false) {
    const bool shown = frame > 0 && (levelReached || whateverLevel);
    buy.setVisible(shown);
    if (!shown) return;
    buy.gotoAndStop(frame);
    game::languageFrame(game, buy.child("mc_textclip"));
  };

  const int held = decoHeldNum(game, c, k, item);
  if (c == 1 && (k == 1 || k == 2)) {
    const std::vector<int>& laid = k == 1 ? currentDecoNum1_1 : currentDecoNum1_2;
    const int tiles = k == 1 ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
    // Counts the tiles that show the design: a layout of 3, 3, 5 gives 2 for design 3. The end is
    // held to the list's length, so a short list is not read past.
    const int placed = static_cast<int>(
        std::count(laid.begin(), laid.begin() + std::min<std::ptrdiff_t>(tiles, std::ssize(laid)), item));
    // A reference to the kind's own mode, which floorWallpaperCommandView reads: 1 puts the price
    // on the one-tile buttons, 2 blanks it. It keeps its old value when every tile is covered.
    int& mode = k == 1 ? floorInstallMode : wallpaperInstallMode;
    holdCount.setText(std::to_string(held));
    hold.setVisible(true);
    // With 20 tiles: 20 held and 20 placed leaves nothing to do; 20 held and 15 placed, or 8 held
    // and 5 placed, offers laying; 8 held and 8 placed offers buying.
    if (held >= tiles && placed >= tiles) {
      showPrice(false);
      showButton(0);
    } else if (held >= tiles || (held > 0 && placed < held)) {
      // Copies to spare: the one-tile commands lay them free.
      showPrice(held < tiles);
      mode = 2;
      showButton(2);
    } else {
      showPrice(true);
      mode = 1;
      showButton(1);
    }
  } else {
    holdCount.setText("");
    hold.setVisible(held > 0);
    if (held > 0) {
      showPrice(false);
      showButton(0);
    } else if (c == 1) {
      showPrice(true);
      showButton(1);
    } else {
      showPrice(false);
      showButton(3, true);
    }
  }

  // A page with fewer designs than slots (the atelier's box and desk) shows only its own.
  Clip& strip = menuStrip(c);
  const int slots = c == 1 ? storeSlots : atelierSlots;
  const int designs = data::decoCount(place, k);
  // The strip serves every kind of its category, so each slot is set both ways; cards hidden on a
  // short page come back on a longer one.
  for (int s = 1; s <= slots; ++s) {
    Clip& card = strip.child("mc_dpbg" + std::to_string(s));
    card.gotoAndStop(s == item ? 2 : 1);
    card.setVisible(s <= designs);
    strip.child("btn_blank" + std::to_string(s)).setVisible(s <= designs);
  }
}

}  // namespace manage
