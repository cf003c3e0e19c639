#include "warehouse/truck.h"

#include "game/mainclip.h"
#include "warehouse/warehouse.h"

namespace warehouse {

void deliveryAvailableArraySet(Warehouse&) {}
void deliveryClothViewProc(Warehouse&) {}
void deliveryClothDataViewProc(Warehouse&) {}
void deliveryClothAddClip(Warehouse&, int, int) {}
void deliveryClothRemove(Warehouse&) {}
void deliveryPieceCount(Warehouse&) {}
void deliveryOrderComplete(Warehouse&) {}
void warehouseDeliveryTimerStart(game::mainclip&) {}
void warehouseDeliveryTimerEnd(game::mainclip&) {}
void warehouseDeliveryInfoSave(game::mainclip&) {}

}  // namespace warehouse
