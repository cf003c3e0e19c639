/*
 * Carries out the buying, laying and saving of decorations, working from the item record that the
 * panel fills in the game object. A buying step takes the payment, changes the holdings in memory,
 * notes the sort of purchase in decoBuyTypNum and sends the save. The end steps then lay what was
 * bought if decoItemApplyNum asks for it, clear the record and refresh the screen, while
 * decoPurchaseRefused uses the same record and note to take the purchase back. The applied layouts
 * live in the game object and the screen keeps working copies, so a change to the first has to be
 * carried over to the second.
 */
#include "manage/deco_purchase.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "manage/deco_screen.h"
#include "rules/achievements.h"
#include "rules/wallet.h"
#include "server/deco_staff_save.h"

namespace manage {

using game::mainclip;

namespace {

// The achievement kind that counts fixtures bought.
constexpr int fixtureBoughtCount = 6;

// The first entry only shifts the rest, so that a kind from 1 to 6 is its own index. The order
// must match the lists in storeDecoHoldArray, or a holding would be saved under another kind's
// key.
constexpr std::string_view holdKeys[] = {"",
                                         "storeDecoHoldArray1",
                                         "storeDecoHoldArray2",
                                         "storeDecoHoldArray3",
                                         "storeDecoHoldArray4",
                                         "storeDecoHoldArray5",
                                         "storeDecoHoldArray6"};

// These kinds are held in numbers and laid tile by tile; the fixtures below are held once and
// stand as one choice per kind.
bool floorOrWall(int kind) {
  return kind == 1 || kind == 2;
}
bool fixture(int kind) {
  return kind >= 3 && kind <= 6;
}

// Entry `index` (from 0) of a list, which grows with zeros to reach it.
int& entry(std::vector<int>& list, std::size_t index) {
  // Index 5 in a list of three makes it six long, with zeros at 3 to 5. The index is unsigned, so
  // callers must rule out positions below 1 before subtracting. The reference returned lasts only
  // until the list grows again.
  if (list.size() <= index) list.resize(index + 1, 0);
  return list[index];
}

// Any kind but 1 is taken as wallpaper, so callers check floorOrWall first.
std::vector<int>& layoutOf(mainclip& game, int kind) {
  return kind == 1 ? game.storeFloorApplyArray : game.storeWallpaperApplyArray;
}
std::string_view layoutKey(int kind) {
  return kind == 1 ? "storeFloorApplyArray" : "storeWallpaperApplyArray";
}
int positionOf(const mainclip& game, int kind) {
  return kind == 1 ? game.decoItemFloorPosNum : game.decoItemWallpaperPosNum;
}
int tilesOf(const mainclip& game, int kind) {
  return kind == 1 ? game.currentStoreFloorMaxNum : game.currentStoreWallpaperMaxNum;
}

// The screen's working layout follows the main object's after a single placement.
void layoutUpdated(mainclip& game, int kind) {
  // The screen may not be up; then there is no working copy to refresh.
  DecorationScreen* deco = decoScreen(game);
  if (!deco) return;
  if (kind == 1)
    deco->storeFloorInfoUpdateProc();
  else
    deco->storeWallpaperInfoUpdateProc();
}

void pointsShown(mainclip& game) {
  if (DecorationScreen* deco = decoScreen(game)) deco->pointSet();
}

void redrawFloor(mainclip& game) {
  // Only a day scene has its store redrawn, and only when the hook is set.
  if (game::dayScene(game) && game.storeDecoReSet) game.storeDecoReSet(game);
}

void tryStory1(mainclip& game, int event) {
  if (game.storyEventTyp1Proc) game.storyEventTyp1Proc(game, event);
}
void tryStory2(mainclip& game, int event) {
  if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, event);
}

// A purchase whose record names nothing to buy pays nothing and lets its dialog's wait go.
void nothingToBuy(mainclip& game) {
  // Closes the message only if it is this purchase's own, so another one on show stays.
  if (game::messageMCShows(game, "floorwallpaperitemallbuying")) game::messageMCClose(game);
}

// The item of the record: what the end steps clear once it is bought.
void clearDecoItem(mainclip& game) {
  // A design number of 0 marks the record as empty: the buying steps turn away anything below 1.
  // decoInfoViewProc fills it again.
  game.decoItemApplyNum = 0;
  game.decoItemTyp = 0;
  game.decoItemSub = 0;
  game.decoItemNum = 0;
  game.decoItemName.clear();
  game.decoItemExp.clear();
  game.decoItemUnlockLevel = 0;
  game.decoItemPriceTyp = 0;
  game.decoItemPrice = 0;
}

// Lays one copy of the record's design on the record's tile or panel and saves, with the holding list
// when the copy was bought.
void placeOne(mainclip& game, int kind, bool bought) {
  const int pos = positionOf(game, kind);
  // Positions count from 1, and without one the layout stays as it is. The write comes before
  // layoutUpdated, which copies the applied list to the screen.
  if (pos >= 1) entry(layoutOf(game, kind), static_cast<std::size_t>(pos - 1)) = game.decoItemNum;
  layoutUpdated(game, kind);
  server::SaveValues values;
  // A bought copy goes out in the same save as the layout that uses it; laying a copy already held
  // changes no holding.
  if (bought) values.emplace_back(holdKeys[kind], game::joinList(*storeDecoHoldArray(game, kind)));
  values.emplace_back(layoutKey(kind), game::joinList(layoutOf(game, kind)));
  server::zgQuillaModeDecoInfoSave(game, values);
}

}  // namespace

const std::vector<int>* storeDecoHoldArray(const mainclip& game, int kind) {
  using game::DecoState;
  // Pointers to members, so one lookup works on whichever game object is passed: kind 3 takes the
  // entry at 2. Kinds outside 1 to 6 return null, which callers must check unless they have
  // already checked the kind.
  static constexpr std::vector<int> DecoState::*lists[] = {
      &DecoState::storeDecoHoldArray1, &DecoState::storeDecoHoldArray2, &DecoState::storeDecoHoldArray3,
      &DecoState::storeDecoHoldArray4, &DecoState::storeDecoHoldArray5, &DecoState::storeDecoHoldArray6};
  return kind >= 1 && kind <= 6 ? &(game.*lists[kind - 1]) : nullptr;
}

std::vector<int>* storeDecoHoldArray(mainclip& game, int kind) {
  // as_const selects the overload above; without it this one would call itself without end.
  // Casting const away is allowed because the object came in as non-const.
  return const_cast<std::vector<int>*>(storeDecoHoldArray(std::as_const(game), kind));
}

void decoItemFloorAllBuyPopUp(mainclip& game) {
  game::messageMCOpen(game, "floorwallpaperitemallbuy");
}

// Pays for the missing copies in one go and adds them to the holding: 3 held and 17 bought makes
// 20. No tile changes here; decoItemFloorWallpaperAllBuyEnd lays them.
void decoItemFloorWallpaperAllBuyProc(mainclip& game) {
  const int kind = game.decoItemSub;
  if (!floorOrWall(kind) || game.decoItemNum < 1) return nothingToBuy(game);
  rules::purchaseSpendProc(game, game.decoItemPriceTyp, game.decoItemFloorWallpaperAllPrice);
  pointsShown(game);
  // Noted before the save is sent, so that decoPurchaseRefused can tell which purchase to take
  // back.
  game.decoBuyTypNum = 1;
  std::vector<int>& held = *storeDecoHoldArray(game, kind);
  entry(held, static_cast<std::size_t>(game.decoItemNum - 1)) += game.decoItemFloorWallpaperAllBuyNo;
  server::zgQuillaModeDecoInfoSave(game, {{holdKeys[kind], game::joinList(held)}});
}

void decoItemFloorWallpaperAllBuyEnd(mainclip& game) {
  const int kind = game.decoItemSub;
  DecorationScreen* deco = decoScreen(game);
  if (game.decoItemApplyNum == 1 && floorOrWall(kind)) {
    std::vector<int>& layout = layoutOf(game, kind);
    const int tiles = tilesOf(game, kind);
    // Covers every tile of the current size, whatever design each had before.
    for (int i = 0; i < tiles; ++i) entry(layout, static_cast<std::size_t>(i)) = game.decoItemNum;
    if (deco) {
      std::vector<int>& working = kind == 1 ? deco->currentDecoNum1_1 : deco->currentDecoNum1_2;
      for (int i = 0; i < tiles; ++i) entry(working, static_cast<std::size_t>(i)) = game.decoItemNum;
    }
    server::zgQuillaModeDecoInfoSave(game, {{layoutKey(kind), game::joinList(layout)}});
  }
  redrawFloor(game);
  // The record goes only now, since the layout and its save above still needed the design number.
  clearDecoItem(game);
  game.decoItemFloorWallpaperAllBuyNo = 0;
  game.decoItemFloorWallpaperAllPrice = 0;
  if (!deco) return;
  // The screen's own categoryItemNum outlives the cleared record, so decoInfoViewProc can fill the
  // record again from it. The last call rereads the applied layout and redraws the tiles with it.
  deco->commandclipBack(deco->categorySubMenuNum);
  deco->decoInfoViewProc(deco->categoryItemNum);
  deco->decoImageViewProc(deco->categoryItemNum);
  deco->decoFloorWallpaperInfoSet(deco->categoryMenuNum, deco->categorySubMenuNum);
}

void decoItemFloorWallpaperAllInstallProc(mainclip& game) {
  const int kind = game.decoItemSub;
  DecorationScreen* deco = decoScreen(game);
  if (!floorOrWall(kind) || !deco) return;
  // No money moves when held copies are laid, and decoPurchaseRefused has no branch for this value
  // or for the 3 of a single laying.
  game.decoBuyTypNum = 11;
  std::vector<int>& layout = layoutOf(game, kind);
  auto& staged = kind == 1 ? deco->decoFloorInstallArray : deco->decoWallpaperInstallArray;
  // Each staged pair is a tile, counted from 1, and its design: tile 4 with design 7 writes 7 at
  // index 3.
  for (const auto& [tile, design] : staged)
    if (tile >= 1) entry(layout, static_cast<std::size_t>(tile - 1)) = design;
  layoutUpdated(game, kind);
  server::zgQuillaModeDecoInfoSave(game, {{layoutKey(kind), game::joinList(layout)}});
  // Emptied once the layout has taken the tiles over; commandclipPlace would otherwise go through
  // them again when the command moves.
  staged.clear();
}

void decoItemFloorWallpaperBuyProc(mainclip& game, int mode) {
  const int kind = game.decoItemSub;
  if (!floorOrWall(kind) || game.decoItemNum < 1) return;
  game.decoInstallTypNum = mode;
  rules::purchaseSpendProc(game, game.decoItemPriceTyp, game.decoItemPrice);
  pointsShown(game);
  game.decoBuyTypNum = 2;
  const int pos = positionOf(game, kind);
  // Taken before placeOne overwrites the tile. If tile 4 shows design 2 and design 7 is bought, 2
  // is kept here so that a refusal can put it back.
  game.decoItemCoveredPosNum = pos;
  game.decoItemCoveredNum = pos >= 1 ? entry(layoutOf(game, kind), static_cast<std::size_t>(pos - 1)) : 0;
  // Must rise before placeOne, which sends this list along with the layout.
  ++entry(*storeDecoHoldArray(game, kind), static_cast<std::size_t>(game.decoItemNum - 1));
  placeOne(game, kind, true);
}

void decoItemFloorWallpaperInstallProc(mainclip& game, int mode) {
  const int kind = game.decoItemSub;
  if (!floorOrWall(kind) || game.decoItemNum < 1) return;
  game.decoInstallTypNum = mode;
  game.decoBuyTypNum = 3;
  placeOne(game, kind, false);
}

void decoItemBuyProc(mainclip& game) {
  const int kind = game.decoItemSub;
  if (!fixture(kind) || game.decoItemNum < 1) return nothingToBuy(game);
  rules::purchaseSpendProc(game, game.decoItemPriceTyp, game.decoItemPrice);
  pointsShown(game);
  std::vector<int>& held = *storeDecoHoldArray(game, kind);
  // Set to 1 rather than added to, as a fixture is only had or not had.
  entry(held, static_cast<std::size_t>(game.decoItemNum - 1)) = 1;
  game.decoBuyTypNum = 4;
  server::zgQuillaModeDecoInfoSave(game, {{holdKeys[kind], game::joinList(held)}});
  rules::researchProgressPlusProc(game, fixtureBoughtCount, 1);
}

// Undoes a purchase in memory: the holding, the layout where it changed, the fixture count and the
// payment. It needs the item record as it was when the purchase was made, and sends no save
// itself.
void decoPurchaseRefused(mainclip& game) {
  const int kind = game.decoItemSub;
  if (game.decoItemNum < 1 || !storeDecoHoldArray(game, kind)) return;
  int& held = entry(*storeDecoHoldArray(game, kind), static_cast<std::size_t>(game.decoItemNum - 1));
  std::int64_t paid = 0;
  if (game.decoBuyTypNum == 1 && floorOrWall(kind)) {
    // With 20 held after buying 17, 3 remain; the count cannot fall below 0.
    held = std::max(0, held - static_cast<int>(game.decoItemFloorWallpaperAllBuyNo));
    paid = game.decoItemFloorWallpaperAllPrice;
  } else if (game.decoBuyTypNum == 2 && floorOrWall(kind)) {
    // The one copy goes, and the tile or panel shows what it showed before.
    held = std::max(0, held - 1);
    // The position noted at the purchase is used, not the command's present one, which may have
    // moved to another tile since.
    const int pos = game.decoItemCoveredPosNum;
    if (pos >= 1) entry(layoutOf(game, kind), static_cast<std::size_t>(pos - 1)) = game.decoItemCoveredNum;
    layoutUpdated(game, kind);
    // The screen's preview shows it back too, also while the command stays up on another tile.
    if (DecorationScreen* deco = decoScreen(game); deco && game.gameMenuNum == 3)
      deco->commandTileRedraw(kind, pos, game.decoItemCoveredNum);
    redrawFloor(game);
    paid = game.decoItemPrice;
  } else if (game.decoBuyTypNum == 4 && fixture(kind)) {
    held = 0;
    paid = game.decoItemPrice;
    rules::researchProgressUndoProc(game, {{fixtureBoughtCount, 1}});
  } else {
    // Nothing was paid under any other note, so there is nothing to return.
    return;
  }
  // Resetting the note keeps a second refusal from paying the same money back twice.
  game.decoBuyTypNum = 0;
  game.decoInstallTypNum = 0;
  game.decoItemCoveredNum = 0;
  game.decoItemCoveredPosNum = 0;
  rules::purchaseRefundProc(game, game.decoItemPriceTyp, paid);
  pointsShown(game);
}

void decoItemBuyEnd(mainclip& game) {
  const int kind = game.decoItemSub;
  DecorationScreen* deco = decoScreen(game);
  if (game.decoItemApplyNum == 1 && fixture(kind)) {
    // Fixture kinds start at 3, so kind 3 goes to entry 0 and kind 6 to entry 3.
    entry(game.storeDecoApplyArray, static_cast<std::size_t>(kind - 3)) = game.decoItemNum;
    // The screen's recorded choice follows, or its apply button would put the old fixture back.
    if (deco) deco->currentDecoNum1[static_cast<std::size_t>(kind)] = game.decoItemNum;
    server::zgQuillaModeDecoInfoSave(game,
                                     {{"storeDecoApplyArray", game::joinList(game.storeDecoApplyArray)}});
  }
  redrawFloor(game);
  // The offer ends with the first fixture purchase completed, whichever design it was.
  if (game.storyEventDiscountTypNum7 == 1) {
    game.storyEventDiscountTypNum7 = 0;
    game.storyEventDiscountTypNum7_1 = 0;
  }
  // Reads the record, so it has to come before the clearing on the next line.
  if (game.decoItemTyp == 1 && game.decoItemNum == 3) tryStory2(game, 25);
  clearDecoItem(game);
  if (deco) {
    deco->decoInfoViewProc(deco->categoryItemNum);
    deco->decoImageViewProc(deco->categoryItemNum);
  }
  tryStory1(game, 28);
}

// Makes the screen's working choices the applied ones and saves them; place 1 is the store and 2
// the atelier. Nothing is bought and no holding is checked here, so the working values must
// already be designs the player has.
void decoInfoSaveProc(mainclip& game, int place) {
  DecorationScreen* deco = decoScreen(game);
  if (!deco) return;  // the layout to save is the screen's
  if (place == 1) {
    const auto copy = [](const std::vector<int>& from, std::vector<int>& to, int count) {
      // Stops at the current size or at the end of the working list, whichever comes first. With
      // 20 tiles and 36 applied entries, the last 16 keep their designs.
      const auto n = static_cast<std::size_t>(std::max(0, count));
      for (std::size_t i = 0; i < n && i < from.size(); ++i) entry(to, i) = from[i];
    };
    copy(deco->currentDecoNum1_1, game.storeFloorApplyArray, game.currentStoreFloorMaxNum);
    copy(deco->currentDecoNum1_2, game.storeWallpaperApplyArray, game.currentStoreWallpaperMaxNum);
    for (int k = 3; k <= 6; ++k)
      entry(game.storeDecoApplyArray, static_cast<std::size_t>(k - 3)) =
          deco->currentDecoNum1[static_cast<std::size_t>(k)];
    // All three lists are sent together, whichever kind was changed.
    server::zgQuillaModeDecoInfoSave(
        game, {{"storeFloorApplyArray", game::joinList(game.storeFloorApplyArray)},
               {"storeWallpaperApplyArray", game::joinList(game.storeWallpaperApplyArray)},
               {"storeDecoApplyArray", game::joinList(game.storeDecoApplyArray)}});
    tryStory2(game, 26);
    redrawFloor(game);
  } else if (place == 2) {
    game.atelierFloorApplyNum = deco->currentDecoNum2[1];
    game.atelierWallpaperApplyNum = deco->currentDecoNum2[2];
    game.atelierMaterialBoxApplyNum = deco->currentDecoNum2[3];
    game.atelierClothDeskApplyNum = deco->currentDecoNum2[4];
    // Over a day the save itself has the atelier redraw its decoration.
    server::zgQuillaModeDecoInfoSave(
        game, {{"atelierFloorApplyNum", std::to_string(game.atelierFloorApplyNum)},
               {"atelierWallpaperApplyNum", std::to_string(game.atelierWallpaperApplyNum)},
               {"atelierMaterialBoxApplyNum", std::to_string(game.atelierMaterialBoxApplyNum)},
               {"atelierClothDeskApplyNum", std::to_string(game.atelierClothDeskApplyNum)}});
  }
}

}  // namespace manage
