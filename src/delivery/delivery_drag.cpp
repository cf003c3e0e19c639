// Dragging a piece from the browser onto an order, and putting a held piece back.
#include "delivery/delivery_screen.h"
#include "game/mainclip.h"

namespace delivery {

void DeliveryScreen::wireDrag() {}
void DeliveryScreen::clothDragClipMoveStart(int, int, std::int64_t, const std::string&) {}
void DeliveryScreen::mcClothMove() {}
void DeliveryScreen::mcClothDrop() {}
int DeliveryScreen::clothDragClipHitCheck() {
  return 0;
}
void DeliveryScreen::clothDragClipHitCheckProc(int) {}
void DeliveryScreen::clothDragReturnProc() {}

}  // namespace delivery
