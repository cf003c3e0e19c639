/*
 * Pairs every customer figure with its bubble holder once, then copies the figure's place, scale
 * and visibility to the holder on each frame, so the view's clips must outlive the layer.
 */
#include "widgets/customer_bubbles.h"

#include <string>

#include "stage/clip.h"

namespace widgets {

namespace {

std::string figureName(const char* stem, int slot, bool upper) {
  return std::string(stem) + (upper ? "_up" : "_down") + std::to_string(slot);
}

}  // namespace

stage::Clip& customerBubbles(stage::Clip& store, int slot, bool upper) {
  return store.child(figureName("mc_customerbubble", slot, upper));
}

CustomerBubbleLayer::CustomerBubbleLayer(stage::Clip& store) {
  for (int slot = 1; slot <= customerBubbleSlots; ++slot)
    for (bool upper : {false, true}) {
      stage::Clip& holder = store.child(figureName("mc_customer", slot, upper));
      figures_.push_back({&holder, &holder.child("mc_costomermove"), &customerBubbles(store, slot, upper)});
    }
  follow();
  hook_ = stage::FrameHook(store.stage(), [this] { follow(); });
}

void CustomerBubbleLayer::follow() {
  for (const Figure& f : figures_) {
    const stage::Clip& h = *f.holder;
    const stage::Clip& m = *f.move;
    // The holder's scale also applies to the inner offset: a mirrored holder at x 200 with scale
    // -1 and a part at x 10 puts the bubbles at 190.
    f.bubbles->setPos(h.x() + h.scaleX() * m.x(), h.y() + h.scaleY() * m.y());
    f.bubbles->setScaleX(h.scaleX() * m.scaleX());
    f.bubbles->setScaleY(h.scaleY() * m.scaleY());
    f.bubbles->setVisible(h.visible() && m.visible());
  }
}

}  // namespace widgets
