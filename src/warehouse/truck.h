// The delivery truck that serves both warehouses: a new order drawn at the day's opening or at a trip's
// return, the order view on each warehouse's truck with the order's picture, the record kept on the
// server, the trip of two minutes, and the completion that pays the order into the day's takings.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace game {
struct mainclip;
}

namespace warehouse {

class Warehouse;

// An order as the record keeps it: type, number, quantity, gold, experience, bonus kind (0 none, 2 passion,
// 3 luck), bonus amount, pieces loaded.
using TruckOrder = std::array<int, 8>;
// floor(random x n), handed in so that a test can choose.
using TruckDraw = std::function<int(int n)>;

// What an order may ask for, by type [1..7]: every item of type 1, and the items held of the other types.
std::array<std::vector<int>, 8> deliveryCandidates(const game::mainclip& game);
// The order a draw gives: any type with a candidate, all alike, then one of its candidates, one to three
// pieces at ten times the sale price each; trend and theme items bring 5 passion or 5 luck besides.
TruckOrder deliveryOrderDraw(const game::mainclip& game, const std::array<std::vector<int>, 8>& candidates,
                             const TruckDraw& draw);

// Warehouse 1 draws a new order, shows it on both trucks and saves the record.
void deliveryAvailableArraySet(Warehouse& w);
// Warehouse 1 takes the order into the main object's fields and the record and saves it; either warehouse
// shows it.
void deliveryClothViewProc(Warehouse& w, const TruckOrder& order);
// Shows the waiting order from the main object's order fields, without a save.
void deliveryClothDataViewProc(Warehouse& w);
// The truck as it stands: parked with the waiting order, away with its countdown, or parked and empty.
void deliveryTruckViewSet(Warehouse& w);
// The order's picture into the view, and its removal (an empty holder is passed over).
void deliveryClothAddClip(Warehouse& w, int type, int number);
void deliveryClothRemove(Warehouse& w);
// A loaded piece that does not complete the order, and the completion.
void deliveryPieceCount(Warehouse& w);
void deliveryOrderComplete(Warehouse& w);
// The trip: its start, each second of it and its end (the truck back with a new order while the day runs).
void warehouseDeliveryTimerStart(game::mainclip& game);
void warehouseDeliveryProgressTimerHandler(game::mainclip& game);
void warehouseDeliveryTimerEnd(game::mainclip& game);
// The order record as the server keeps it.
void warehouseDeliveryInfoSave(game::mainclip& game);

}  // namespace warehouse
