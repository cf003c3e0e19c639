#include "atelier/shell.h"

#include <string>

#include "atelier/atelier.h"
#include "atelier/desk.h"
#include "atelier/production.h"
#include "atelier/racks.h"
#include "game/mainclip.h"
#include "server/rack_save.h"

namespace atelier {

using game::mainclip;

void shellInitSet(Atelier&) {}

void varInit(Atelier& atelier) {
  mainclip& game = atelier.game;
  if (atelier.isSalesAtelierNum == 1) return;
  if (game.orderBoardInitSet) game.orderBoardInitSet(game, 22);
  atelier.itemshortageNum = 4;
  atelierShopItemSet(atelier);
  atelierStaffSet(atelier);
  for (std::size_t k = 1; k <= 2; ++k) {
    server::StoredRack stored = server::storedRack(game, "atelierClothRackInfoArray" + std::to_string(k));
    game.tempAtelierClothRackInfoArray[k] = stored.codes;
    game.tempAtelierClothRackPriceArray[k] = stored.prices;
  }
  server::StoredRack sundry = server::storedRack(game, "atelierSundryRackInfoArray1");
  game.tempAtelierSundryRackInfoArray[1] = sundry.codes;
  game.tempAtelierSundryRackPriceArray[1] = sundry.prices;
  atelier.isSalesAtelierNum = 1;
}

void salesAtelierOutSet(Atelier& atelier) {
  mainclip& game = atelier.game;
  productionOutSet(atelier);
  deskOutSet(atelier);
  racksOutSet(atelier);
  if (game.orderBoardOutSet) game.orderBoardOutSet(game, 22);
  atelier.isSalesAtelierNum = 0;
}

void atelierDecoSet(Atelier&) {}
void atelierDecoReSet(Atelier&) {}
void pointSet(Atelier&) {}
void clothDeskHint(Atelier&, int) {}
void gameLanguageAtelierSet(Atelier&) {}

}  // namespace atelier
