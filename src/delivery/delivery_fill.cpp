// Buying one unit of an order with brooches, and skipping the cool-down.
#include "delivery/delivery_screen.h"
#include "game/mainclip.h"

namespace delivery {

void DeliveryScreen::wireFill() {}
void DeliveryScreen::mcDeliveryviewClothfillProc(int) {}
void DeliveryScreen::mcTimerclipbtnGostraight() {}

}  // namespace delivery
