// Made-to-order wishes of customers and the order boards that show them on the floor and in the atelier.
#pragma once

namespace game {
struct mainclip;
}

namespace orders {

// A customer in slot `slot` entered wishing for item (type, number): the order joins the boards.
void orderClothSetProc(game::mainclip& game, int slot, int type, int number);
// How a wish ends: served at a rack (its bubble plays "ok") or expired at the fitting room (it closes).
enum class OrderEnd { Served = 1, Expired = 2 };
// The wish of slot `slot` is fulfilled or has expired: the order leaves the boards; a slot without an
// open order changes nothing.
void orderClothInfoRemoveProc(game::mainclip& game, int slot, OrderEnd reason);

}  // namespace orders
