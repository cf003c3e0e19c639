// The delivery truck that serves both warehouses: a new order drawn at the day's opening or at a trip's
// return, the order view on each warehouse's truck with the order's picture, the record kept on the
// server, the trip of two minutes, and the completion that pays the order into the day's takings.
#pragma once

namespace game {
struct mainclip;
}

namespace warehouse {

class Warehouse;

// Warehouse 1 draws a new order, shows it on both trucks and saves the record.
void deliveryAvailableArraySet(Warehouse& w);
void deliveryClothViewProc(Warehouse& w);
// Shows the waiting order from the main object's order fields, without a save.
void deliveryClothDataViewProc(Warehouse& w);
// The order's picture into the view, and its removal (an empty holder is passed over).
void deliveryClothAddClip(Warehouse& w, int type, int number);
void deliveryClothRemove(Warehouse& w);
// A loaded piece that does not complete the order, and the completion.
void deliveryPieceCount(Warehouse& w);
void deliveryOrderComplete(Warehouse& w);
// The trip: its start and its end (the truck back with a new order).
void warehouseDeliveryTimerStart(game::mainclip& game);
void warehouseDeliveryTimerEnd(game::mainclip& game);
// The order record as the server keeps it.
void warehouseDeliveryInfoSave(game::mainclip& game);

}  // namespace warehouse
