// Made-to-order wishes of customers and the order boards that show them on the floor and in the atelier.
#pragma once

namespace game {
struct mainclip;
}

namespace orders {

// A customer in slot `slot` entered wishing for item (type, number): the order joins the boards.
void orderClothSetProc(game::mainclip& game, int slot, int type, int number);
// The wish of slot `slot` is fulfilled or its customer left: the order leaves the boards.
void orderClothInfoRemoveProc(game::mainclip& game, int slot);

}  // namespace orders
