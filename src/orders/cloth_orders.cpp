// Placeholder: filled in by this feature's own work.
#include "orders/cloth_orders.h"

namespace orders {

void orderClothSetProc(game::mainclip& game, int slot, int type, int number) {}
void orderClothInfoRemoveProc(game::mainclip& game, int type, int number, int slot, OrderEnd reason) {}
void salesOrderClothOutSet(game::mainclip& game) {}

}  // namespace orders
