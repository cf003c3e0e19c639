#include "warehouse/shell.h"

#include <string>

#include "game/mainclip.h"
#include "server/rack_save.h"
#include "stage/clip.h"
#include "warehouse/panel.h"
#include "warehouse/racks.h"
#include "warehouse/warehouse.h"

namespace warehouse {

using game::mainclip;

namespace {

void take(mainclip& game, const std::string& codesKey, std::vector<std::string>& codes,
          std::vector<std::string>& prices) {
  server::StoredRack stored = server::storedRack(game, codesKey);
  codes = stored.codes;
  prices = stored.prices;
}

}  // namespace

void warehouseSceneBuildSet(Warehouse& w) {
  rackPanelInitSet(w);
}

void varInit(Warehouse& w) {
  mainclip& game = w.game;
  // The room's order board rests for the new day (a warehouse's guard and retry clip).
  if (game.orderBoardInitSet) game.orderBoardInitSet(game, w.scene());
  const int clothBase = w.number == 1 ? 0 : 8, sundryBase = w.number == 1 ? 0 : 4;
  for (int k = 1; k <= warehouseClothRackMaxNum; ++k)
    take(game, "warehouseClothRackInfoArray" + std::to_string(clothBase + k), w.clothCodes(k),
         w.clothPrices(k));
  for (int k = 1; k <= warehouseSundryRackMaxNum; ++k)
    take(game, "warehouseSundryRackInfoArray" + std::to_string(sundryBase + k), w.sundryCodes(k),
         w.sundryPrices(k));
  if (stage::Clip* sign = w.clip().findAt("mc_warehouseclip.mc_closetext")) sign->setVisible(false);
  w.tempStoreClothRackLenthNum = 0;
  rackPanelLanguageSet(w);
}

void salesWarehouseInitSet(Warehouse& w) {
  varInit(w);
  warehouseRacksDaySet(w);
}

// The room's order board is emptied at the close; the last room's close also drops the day's orders.
void salesWarehouseOutSet(Warehouse& w) {
  warehouseRackRemove(w);
  clothrackShutNow(w);
  clothrackRemoveListener(w);
  clothRackPopUpRemoveProc(w);
  if (w.game.orderBoardOutSet) w.game.orderBoardOutSet(w.game, w.scene());
}

void gameLanguageWarehouseSet(Warehouse&) {}
void mcMenuclipProc(Warehouse&, int) {}
void mcMenuclipMove(Warehouse&, int) {}
void mcMenuProc(Warehouse&, int) {}
void mcUnlockAddwarehouse(Warehouse&) {}
void addWarahouseOpenProc(Warehouse&) {}
void warehouseUnlockViewSet(Warehouse&) {}
void mcSalestimerPause(Warehouse&) {}
void mcSalestimerUnPause(Warehouse&) {}

}  // namespace warehouse
