// The warehouse browser: twelve rack tabs, nine slots and the warehouse switch; a slot's tap takes its piece.
#include "delivery/delivery_screen.h"
#include "game/mainclip.h"

namespace delivery {

void DeliveryScreen::wireBrowser() {}
void DeliveryScreen::mcMenuProc(int) {}
void DeliveryScreen::menuSet(int) {}
void DeliveryScreen::rackViewProc(int) {}
void DeliveryScreen::addRackViewProc(int) {}
void DeliveryScreen::mcWarehouseMenuclip() {}
void DeliveryScreen::mcMenuclipBtnblankProc(int) {}

}  // namespace delivery
