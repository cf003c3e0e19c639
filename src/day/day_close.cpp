#include "day/day_close.h"

#include <algorithm>
#include <string>

#include "day/day_scenes.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "server/holdings_save.h"
#include "server/rack_save.h"
#include "stage/clip.h"

namespace day {

using game::mainclip;
using List = std::vector<std::string>;

namespace {

// One rack: the stored lists become the working ones, entry by entry.
void fold(server::StoredRack stored, const List& codes, const List& prices) {
  stored.codes.clear();
  stored.prices.clear();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    stored.codes.push_back(codes[i]);
    stored.prices.push_back(i < prices.size() ? prices[i] : std::string("0"));
  }
}

void foldNamed(mainclip& game, const std::string& kind, int k, const List& codes, const List& prices) {
  fold(server::storedRack(game, kind + "RackInfoArray" + std::to_string(k)), codes, prices);
}

// The mannequins keep their places: each working place is copied over the stored one.
void foldPlaces(List& stored, const List& working) {
  const std::size_t n = std::min(stored.size(), working.size());
  std::copy_n(working.begin(), n, stored.begin());
}

}  // namespace

void storeRackFold(mainclip& game) {
  for (int k = 1; k <= 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    foldNamed(game, "storeCloth", k, game.tempStoreClothRackInfoArray[i],
              game.tempStoreClothRackPriceArray[i]);
  }
  for (int k = 1; k <= 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    foldNamed(game, "storeSundry", k, game.tempStoreSundryRackInfoArray[i],
              game.tempStoreSundryRackPriceArray[i]);
  }
  foldPlaces(game.storeMannequinRackInfoArray, game.tempStoreMannequinRackInfoArray);
  foldPlaces(game.storeMannequinRackPriceArray, game.tempStoreMannequinRackPriceArray);
}

void atelierRackFold(mainclip& game) {
  for (int k = 1; k <= 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    foldNamed(game, "atelierCloth", k, game.tempAtelierClothRackInfoArray[i],
              game.tempAtelierClothRackPriceArray[i]);
  }
  foldNamed(game, "atelierSundry", 1, game.tempAtelierSundryRackInfoArray[1],
            game.tempAtelierSundryRackPriceArray[1]);
}

bool warehouseRackFold(mainclip& game) {
  if (game.warehouseHoldNum == 0) return false;
  // The second warehouse's scene stands for stored cloth racks 9..16 and sundry racks 5..8.
  const int warehouses = game.warehouseAddHoldNum != 0 ? 2 : 1;
  for (std::size_t w = 1; w <= static_cast<std::size_t>(warehouses); ++w) {
    const int clothBase = w == 1 ? 0 : 8, sundryBase = w == 1 ? 0 : 4;
    for (std::size_t k = 1; k <= 8; ++k)
      foldNamed(game, "warehouseCloth", clothBase + static_cast<int>(k),
                game.tempWarehouseClothRackInfoArray[w][k], game.tempWarehouseClothRackPriceArray[w][k]);
    for (std::size_t k = 1; k <= 4; ++k)
      foldNamed(game, "warehouseSundry", sundryBase + static_cast<int>(k),
                game.tempWarehouseSundryRackInfoArray[w][k], game.tempWarehouseSundryRackPriceArray[w][k]);
  }
  return true;
}

void salesRackInfoSave(mainclip& game) {
  storeRackFold(game);
  server::storeRackInfoSave(game);
}

void atelierRackInfoSave(mainclip& game) {
  atelierRackFold(game);
  server::atelierRackInfoSave(game);
}

void warehouseRackInfoSave(mainclip& game) {
  if (warehouseRackFold(game)) server::warehouseRackInfoSave(game);
}

void salesEndProc(mainclip& game) {
  salesRackInfoSave(game);
  atelierRackInfoSave(game);
  warehouseRackInfoSave(game);
  // The materials spent and the pieces made today stay spent and made, as the racks show them.
  server::zgQuillaModeMaterialInfoSave(
      game, {{"materialHoldInfoArray", game::joinList(game.materialHoldInfoArray)}});
  server::SaveValues cloth;
  for (int type = 1; type <= 7; ++type)
    cloth.emplace_back(server::clothHoldKey(type), game::joinList(server::clothHoldList(game, type)));
  server::zgQuillaModeClothHoldInfoSave(game, cloth);
  // A tutorial waiting on the day's scenes would be left over the map with nothing to wait for: it closes
  // unsaved, as at the day's close, and comes again when it is next due.
  if (game.isTutorialModeNum == 1 && game.tutoMCClose) game.tutoMCClose(game);
  salesMenuMCClose(game);
}

void addDayCloseDialogs(mainclip& game) {
  game::PopupHost& host = *game.messageMC;
  host.add({"salesend",
            [](mainclip& g, stage::Clip& h) {
              game::armButton(h.child("btn_yes11"), [&g] {
                game::focus0(g);
                game::messageMCClose(g);
                salesEndProc(g);
                game::gameEffectSound(g, 1);
              });
              game::armButton(h.child("btn_no11"), [&g] {
                game::focus0(g);
                game::messageMCClose(g);
                game::gameEffectSound(g, 1);
              });
              game::languageFrame(g, h.child("mc_textclip11_1"));
              game::languageFrame(g, h.child("mc_textclip11_2"));
            },
            [](mainclip& g) { game::messageMCClose(g); }});
  // The settlement's wait has no control; the last counted reply moves it on.
  host.add({"gameresultwait",
            [](mainclip& g, stage::Clip& h) { game::languageFrame(g, h.child("mc_textclipcal")); },
            {}});
}

}  // namespace day
