#include "day/day_rooms.h"

#include <string>

#include "game/mainclip.h"
#include "server/rack_save.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace day {

using game::mainclip;

namespace {

void take(mainclip& game, const std::string& codesKey, std::vector<std::string>& codes,
          std::vector<std::string>& prices) {
  server::StoredRack stored = server::storedRack(game, codesKey);
  codes = stored.codes;
  prices = stored.prices;
}

}  // namespace

DayRoomScene::DayRoomScene(mainclip& game, int scene) : scene_(scene) {
  clip_ = game.art.create("menuclip" + std::to_string(scene), "menuMC" + std::to_string(scene));
}

void DayRoomScene::salesInitSet(mainclip& game) {
  // The room's order board rests for the new day (a warehouse's guard and retry clip).
  if (game.orderBoardInitSet) game.orderBoardInitSet(game, scene_);
  const std::size_t w = scene_ == 23 ? 1 : 2;
  const std::size_t clothBase = w == 1 ? 0 : 8, sundryBase = w == 1 ? 0 : 4;
  for (std::size_t k = 1; k <= 8; ++k)
    take(game, "warehouseClothRackInfoArray" + std::to_string(clothBase + k),
         game.tempWarehouseClothRackInfoArray[w][k], game.tempWarehouseClothRackPriceArray[w][k]);
  for (std::size_t k = 1; k <= 4; ++k)
    take(game, "warehouseSundryRackInfoArray" + std::to_string(sundryBase + k),
         game.tempWarehouseSundryRackInfoArray[w][k], game.tempWarehouseSundryRackPriceArray[w][k]);
  if (stage::Clip* sign = clip().findAt("mc_warehouseclip.mc_closetext")) sign->setVisible(false);
}

// The room's order board is emptied at the close; the last room's close also drops the day's orders.
void DayRoomScene::salesOutSet(mainclip& game) {
  if (game.orderBoardOutSet) game.orderBoardOutSet(game, scene_);
}

}  // namespace day
