// Made-to-order wishes of customers: every customer who walks into the shop asks for one item, which is
// an open order until it is bought, lapses at the fitting room, or the day closes. An open order shows
// in the bubble over its customer and on the order boards of the atelier and the warehouses.
#pragma once

namespace game {
struct mainclip;
}

namespace orders {

// How an order ends: bought from a rack, or its customer reached the fitting room without it.
enum class OrderEnd { Served = 1, Lapsed = 2 };

// The customer in slot `slot` (1..15) entered wishing for item (type, number): the wish joins the end of
// the open orders, shows in the customer's bubble, and the boards redraw.
void orderClothSetProc(game::mainclip& game, int slot, int type, int number);
// Ends the first open order equal to (type, number) for the customer in `slot`: it leaves the list,
// the customer's bubble empties (with the served animation for a bought order) and the boards redraw.
// A wish that matches no open order (a served customer's 99, 99) changes nothing.
void orderClothInfoRemoveProc(game::mainclip& game, int type, int number, int slot, OrderEnd reason);

// The sales floor's tear-down part: every slot's bubble emptied and at rest, every order flag down.
// The open orders stay for the boards' clearing, which the back rooms' tear-downs run.
void salesOrderClothOutSet(game::mainclip& game);

}  // namespace orders
