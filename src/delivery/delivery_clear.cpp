// A delivered unit's pay, the all-clear with its reward and gift mails, and the plane's departure and
// landing.
#include "delivery/delivery_screen.h"
#include "game/mainclip.h"

namespace delivery {

void DeliveryScreen::wireClear() {}
void DeliveryScreen::oneClearProc(int, const std::string&, int) {}
void DeliveryScreen::allClearProc() {}
void DeliveryScreen::receiveMagazineItemProc() {}
void DeliveryScreen::planeEffectEnd() {}
void DeliveryScreen::planeLandingEnd() {}

}  // namespace delivery
