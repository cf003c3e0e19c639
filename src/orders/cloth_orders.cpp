// Placeholder: filled in by this feature's own work.
#include "orders/cloth_orders.h"

namespace orders {

void orderClothSetProc(game::mainclip& game, int slot, int type, int number) {}
void orderClothInfoRemoveProc(game::mainclip& game, int slot, OrderEnd reason) {}

}  // namespace orders
