// The decoration screen's list taps, the preview of the design tapped, and the command clip's placement
// on the first tile or panel that does not show the design.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/decoration.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "manage/deco_purchase.h"
#include "manage/deco_screen.h"
#include "stage/clip.h"
#include "widgets/store_room.h"

namespace manage {

namespace {

using stage::Clip;

// The applied design of an atelier kind 1..4.
int atelierApplied(const game::mainclip& game, int kind) {
  switch (kind) {
    case 1:
      return game.atelierFloorApplyNum;
    case 2:
      return game.atelierWallpaperApplyNum;
    case 3:
      return game.atelierMaterialBoxApplyNum;
    case 4:
      return game.atelierClothDeskApplyNum;
    default:
      return 0;
  }
}

// Where the store preview stands while a floor or wallpaper command is placed on it.
double floorCommandY(int storeSize) {
  return storeSize == 2 ? -50 : -30;
}
double wallpaperCommandY(int storeSize) {
  return storeSize == 2 ? 70 : 80;
}

}  // namespace

bool decoItemHeld(const game::mainclip& game, int category, int kind, int item) {
  if (item < 1) return false;
  if (category == 1) {
    const std::vector<int>* held = storeDecoHoldArray(game, kind);
    return held && widgets::layoutEntry(*held, item - 1) > 0;
  }
  if (category != 2) return false;
  if (kind == 1) return widgets::layoutEntry(game.atelierDecoHoldArray1, item - 1) > 0;
  if (kind == 2) return widgets::layoutEntry(game.atelierDecoHoldArray2, item - 1) > 0;
  // The box and the desk in use from the start are always the player's.
  if (kind == 3 || kind == 4) return item == 1 || game.mapAreaNum >= item + 8;
  return false;
}

void DecorationScreen::wirePreview() {}

void DecorationScreen::mcDecomenuclipBtnBlankDownProc(int list, int slot) {
  if (list != 1 && list != 2) return;
  game::focus0(game);
  currentMenuBtnNum[static_cast<std::size_t>(list)] = slot;
}

void DecorationScreen::mcDecomenuclipBtnBlankUpProc(int list, int slot) {
  if (list != 1 && list != 2) return;
  game::focus0(game);
  const auto l = static_cast<std::size_t>(list);
  const Clip& strip = uimenu().child("mc_decomenuclip" + std::to_string(list));
  const bool still = std::abs(strip.x() - menuOldYPos[l]) < 6;
  const int count = data::decoCount(static_cast<data::Place>(categoryMenuNum), categorySubMenuNum);
  if (!still || currentMenuBtnNum[l] != slot || slot < 1 || slot > count) return;
  decoInfoViewProc(slot);
  decoImageViewProc(slot);
  game::gameEffectSound(game, 4);
}

void DecorationScreen::decoImageViewProc(int item) {
  auto apply = [this]() -> Clip& { return uimenu().child("btn_decoinfosave"); };
  auto showApply = [&] {
    apply().setVisible(true);
    game::languageFrame(game, apply().child("mc_textclip"));
  };
  const int kind = categorySubMenuNum;
  const bool held = decoItemHeld(game, categoryMenuNum, kind, item);
  if (categoryMenuNum == 1) {
    if (kind < 3 || kind > 6) return;  // the floor and the walls are previewed by their command
    Clip& room = viewclip1();
    const int size = game.storeSizeTypNum;
    if (kind == 3) {
      widgets::storeRoomRacksClear(room, size);
      for (int r = 1; r <= widgets::storeRoomClothRacks(size); ++r) decoClothRackAddClip(r, item);
      for (int r = 1; r <= widgets::storeRoomSundryRacks(size); ++r) decoSundryRackAddClip(r, item);
    } else {
      static const char* const holders[] = {"mc_dressroom1", "mc_packingstand1", "mc_counter1"};
      widgets::storeRoomLayerClear(room.child(holders[kind - 4]).child("mc_load"));
      if (kind == 4) decoDressRoomAddClip(item);
      if (kind == 5) decoPackingStandAddClip(item);
      if (kind == 6) decoCounterAddClip(item);
    }
    int& chosen = currentDecoNum1[static_cast<std::size_t>(kind)];
    const int applied = widgets::layoutEntry(game.storeDecoApplyArray, kind - 3);
    if (!held) {
      apply().setVisible(false);
    } else if (kind == 3 && item == chosen) {
      // The racks' recorded choice again: the button stays as it was, unless the choice is not applied yet.
      if (item != applied) showApply();
    } else {
      chosen = item;
      showApply();
    }
    return;
  }
  if (categoryMenuNum != 2 || kind < 1 || kind > 4) return;
  Clip& atelier = viewclip2();
  const std::string design = std::to_string(item);
  if (kind == 1)
    for (int t = 1; t <= game.currentAtelierFloorMaxNum; ++t)
      atelier.child("mc_floor" + std::to_string(t)).gotoAndStop("fl" + design);
  if (kind == 2)
    for (int p = 1; p <= game.currentAtelierWallpaperMaxNum; ++p)
      atelier.child("mc_wallpaper" + std::to_string(p)).gotoAndStop("wa" + design);
  if (kind == 3) atelier.child("mc_materialbox").gotoAndStop("mb" + design);
  if (kind == 4) atelier.child("mc_clothdesk").child("mc_desk").gotoAndStop("cd" + design);
  // Only a design the player has is recorded, as in the store; the button shows while it is not applied.
  int& chosen = currentDecoNum2[static_cast<std::size_t>(kind)];
  if (held && item != chosen) {
    chosen = item;
    showApply();
  } else if (held && item != atelierApplied(game, kind)) {
    showApply();
  } else {
    apply().setVisible(false);
  }
}

void DecorationScreen::floorWallpaperCommandView(int item) {
  const int size = game.storeSizeTypNum;
  if (categoryMenuNum != 1) return;
  const int kind = categorySubMenuNum;
  if (kind != 1 && kind != 2) {
    viewclip1().setY(size == 2 ? -50 : size == 3 ? 30 : 0);
    uimenu().setVisible(true);
    return;
  }
  Clip& command = commandclip(kind);
  command.child("btn_all").gotoAndStop(1);
  const int mode = kind == 1 ? floorInstallMode : wallpaperInstallMode;
  for (const char* name : {"btn_oneplus", "btn_one"}) {
    Clip& button = command.child(name);
    Clip& currency = button.child("mc_pricetyp");
    if (mode == 1) {
      currency.setVisible(true);
      if (game.decoItemPriceTyp >= 1 && game.decoItemPriceTyp <= currency.totalFrames())
        currency.gotoAndStop(game.decoItemPriceTyp);
      else
        currency.setVisible(false);  // a free design has no currency to show
      button.child("txt_price").setText(std::to_string(game.decoItemPrice));
    } else if (mode == 2) {
      currency.setVisible(false);
      button.child("txt_price").setText("");
    }
  }
  const std::vector<int>& layout = kind == 1 ? currentDecoNum1_1 : currentDecoNum1_2;
  const int max = kind == 1 ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
  const double sceneY = kind == 1 ? floorCommandY(size) : wallpaperCommandY(size);
  if (const int target = widgets::firstPieceWithout(layout, max, item)) {
    commandclipPlace(kind, target, item, sceneY);
    return;
  }
  // Every tile shows the design already: the preview goes back to the saved layout.
  const std::vector<int>& saved = kind == 1 ? prevDecoNum1_1 : prevDecoNum1_2;
  for (int t = 1; t <= max; ++t) commandTileRedraw(kind, t, widgets::layoutEntry(saved, t - 1));
  if (!decoItemHeld(game, 1, kind, item)) commandclipPlace(kind, 1, item, sceneY);
}

void DecorationScreen::commandclipPlace(int kind, int pos, int item, double sceneY) {
  Clip& command = commandclip(kind);
  // Tiles that the all command staged or previewed go back to the layout before the clip moves on.
  auto& staged = kind == 1 ? decoFloorInstallArray : decoWallpaperInstallArray;
  const std::vector<int>& saved = kind == 1 ? prevDecoNum1_1 : prevDecoNum1_2;
  const int max = kind == 1 ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
  for (const auto& [t, design] : staged) commandTileRedraw(kind, t, widgets::layoutEntry(saved, t - 1));
  staged.clear();
  if (Clip& all = command.child("btn_all"); all.currentFrame() == 3)
    for (int t = 1; t <= max; ++t) commandTileRedraw(kind, t, widgets::layoutEntry(saved, t - 1));
  command.child("btn_all").gotoAndStop(1);
  command.child("btn_oneplus").gotoAndStop(1);
  command.child("btn_one").gotoAndStop(1);
  viewclip1().setY(sceneY);
  uimenu().setVisible(false);
  commandclipStand(kind, pos);
  command.child(kind == 1 ? "mc_floor" : "mc_wallpaper")
      .gotoAndStop((kind == 1 ? "fl" : "wa") + std::to_string(item));
  decoVisibleFalse();
}

}  // namespace manage
