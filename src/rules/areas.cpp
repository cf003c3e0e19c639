/*
 * Moves the player on to the next map area and hands out what comes with it. areaNumPlusProc
 * raises mapAreaNum, then works out and saves the racks, the store size and the tile limits that
 * go with the new number. localClothPlusProc does not change the area but reads mapAreaNum, so for
 * a new area the step-up must run first.
 */
#include "rules/areas.h"

#include <algorithm>
#include <string>

#include "data/cloth.h"
#include "data/limits.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "rules/achievements.h"
#include "server/deco_staff_save.h"
#include "server/facility_save.h"
#include "server/holdings_save.h"

namespace rules {

namespace {

std::string text(int n) {
  return std::to_string(n);
}

// The basic floor and wallpaper (design 1) cover the whole store.
void basicDecoCoversStore(game::mainclip& game) {
  // Resizing to the larger of the present size and 1 makes entry 0 exist without cutting off the
  // other designs held.
  game.storeDecoHoldArray1.resize(std::max<std::size_t>(game.storeDecoHoldArray1.size(), 1));
  game.storeDecoHoldArray2.resize(std::max<std::size_t>(game.storeDecoHoldArray2.size(), 1));
  game.storeDecoHoldArray1[0] = data::storeFloorTileCount(game.storeSizeTypNum);
  game.storeDecoHoldArray2[0] = data::storeWallpaperPanelCount(game.storeSizeTypNum);
  server::zgQuillaModeDecoInfoSave(game, {{"storeDecoHoldArray1", game::joinList(game.storeDecoHoldArray1)},
                                          {"storeDecoHoldArray2", game::joinList(game.storeDecoHoldArray2)}});
}

}  // namespace

void areaNumPlusProc(game::mainclip& game) {
  const int k = ++game.mapAreaNum;
  const std::string area = text(k);
  if (k == 4) {
    game.atelierClothRackHoldNum = data::currentAtelierClothRackMaxNum;
    server::zgQuillaModeShopInfoSave(
        game, {{"mapAreaNum", area}, {"atelierClothRackHoldNum", text(game.atelierClothRackHoldNum)}});
  } else if (k == 5 || k == 9) {
    // The new size goes in first, because the rack counts, the tile limits and the basic floor and
    // wallpaper are all read from it below.
    game.storeSizeTypNum = k == 5 ? 2 : 3;
    // Area 5 brings a third cloth rack, area 9 a second sundry rack.
    int& racks = k == 5 ? game.storeClothRackHoldNum : game.storeSundryRackHoldNum;
    // racks refers to the game's own field, so this changes the state and the save below sends the
    // same number.
    racks = k == 5 ? data::storeClothRackCount(game.storeSizeTypNum)
                   : data::storeSundryRackCount(game.storeSizeTypNum);
    storeSizeTypFlWaMaxnumSet(game);
    server::zgQuillaModeShopInfoSave(
        game, {{"mapAreaNum", area},
               {"storeSizeTypNum", text(game.storeSizeTypNum)},
               {k == 5 ? "storeClothRackHoldNum" : "storeSundryRackHoldNum", text(racks)}});
    basicDecoCoversStore(game);
  } else {
    server::zgQuillaModeShopInfoSave(game, {{"mapAreaNum", area}});
  }
}

void localClothPlusProc(game::mainclip& game) {
  const int k = game.mapAreaNum;
  auto& local = game.clothHoldInfoArray2;
  if (k >= 1 && k <= data::currentAreaMaxNum) {
    // An older list grows to the whole catalogue; made counts already there stay.
    if (local.size() < static_cast<std::size_t>(data::clothTypeSize(2)))
      local.resize(static_cast<std::size_t>(data::clothTypeSize(2)), 0);
    // Area k owns entries 3k-3 to 3k-1: area 2 marks entries 3, 4 and 5, the fourth to sixth
    // designs. A made count above 1 stays as it is.
    for (int i = 3 * k - 3; i < 3 * k; ++i) local[i] = std::max(local[i], 1);
    if (k >= 2) {
      for (auto* designs : {&game.atelierDecoHoldArray1, &game.atelierDecoHoldArray2}) {
        if (designs->size() < static_cast<std::size_t>(k)) designs->resize(k, 0);
        (*designs)[k - 1] = 1;
      }
    }
  }
  server::zgQuillaModeClothHoldInfoSave(game, {{"clothHoldInfoArray2", game::joinList(local)}});
  researchProgressPlusProc(game, 5, 3);
  game.currentClothRackMaxNum = data::currentClothRackMaxNum(k);
}

void storeSizeTypFlWaMaxnumSet(game::mainclip& game) {
  // The floor count alone decides: when it is not positive, the wallpaper limit keeps its value
  // too.
  if (const int tiles = data::storeFloorTileCount(game.storeSizeTypNum); tiles > 0) {
    game.currentStoreFloorMaxNum = tiles;
    game.currentStoreWallpaperMaxNum = data::storeWallpaperPanelCount(game.storeSizeTypNum);
  }
  if (game.atelierSizeTypNum == 1) {
    game.currentAtelierFloorMaxNum = data::atelierFloorTileCount;
    game.currentAtelierWallpaperMaxNum = data::atelierWallpaperPanelCount;
  }
}

}  // namespace rules
