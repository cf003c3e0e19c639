// The drawing of five new orders and the pay of an order's unit, for both boards. Randomness is handed in
// (`random01` gives [0, 1)), so a seed gives the same board.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "delivery/delivery_screen.h"
#include "game/delivery_board.h"

namespace delivery {

using Random01 = std::function<double()>;
using Orders = std::array<game::DeliveryOrder, game::deliveryOrderMaxNum>;
// clothHoldInfoArray<t> at index t (1..7); index 0 is unused.
using Holdings = std::array<std::vector<int>, 8>;

// The gold every unit of an order of cloth type 1..7 earns on top of its price.
std::int64_t typeBonus(int typ);
// What one unit of `quantity` pieces of an item with fifth base price `basePrice` pays (gold, experience).
struct UnitPay {
  std::int64_t gold = 0, exp = 0;
  friend bool operator==(const UnitPay&, const UnitPay&) = default;
};
UnitPay unitPay(std::int64_t basePrice, int quantity, int typ);

// Five new orders (type, number, quantity, progress 0, pay) of the overseas board.
Orders overseasDraw(const Random01& random01);
// Five new orders of the express board, from the clothes held.
Orders expressDraw(const Holdings& holdings, const Random01& random01);
// The load pricing rule: each order's pay from a pricing item drawn anew over its whole type.
void loadPricing(game::DeliveryBoard& board, const Random01& random01);

// foreignDeliveryInfoSet / expressDeliveryInfoSet: draws five new orders into the board and registers them.
void infoSet(game::mainclip& game, Kind kind);
// foreignDeliveryPerCheck: after an overseas unit bought with brooches, one chance in 15 of the story mark.
void perCheck(game::mainclip& game);
// The fill button's price of one unit on a board: the overseas price halves while the story's offer holds.
std::int64_t fillPrice(const game::mainclip& game, Kind kind);

}  // namespace delivery
