// Builds the two delivery screens and hands them to the router and the main object's hooks.
#pragma once

namespace game {
struct mainclip;
}

namespace delivery {

class DeliveryScreen;

void deliveryWire(game::mainclip& game, DeliveryScreen& overseas, DeliveryScreen& express);

}  // namespace delivery
