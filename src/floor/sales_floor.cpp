#include "floor/sales_floor.h"

#include <string>

#include "floor/floor_setup.h"
#include "floor/floor_teardown.h"
#include "floor/rack_popup.h"
#include "floor/scene_bar.h"
#include "floor/view_drag.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "widgets/customer_bubbles.h"

namespace salesfloor {

SalesFloor::SalesFloor(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip21", "menuMC21");
  firstFrameSet();
  listenersSet();
  customerBubbles = std::make_unique<widgets::CustomerBubbleLayer>(storeclip());
}

SalesFloor::~SalesFloor() = default;

stage::Clip& SalesFloor::storeclip() {
  return clip_->child("mc_storeclip");
}

void SalesFloor::salesInitSet(game::mainclip&) {
  varInit(*this);
}

void SalesFloor::salesOutSet(game::mainclip&) {
  salesStoreOutSet(*this);
}

// The values that only a run's start gives; the day's set-up gives the others again every day.
void SalesFloor::firstFrameSet() {
  clip_->stop();
  for (int t = 1; t < static_cast<int>(ddressroom.size()); ++t)
    ddressroom[static_cast<std::size_t>(t)] = game.art.create("dressroom" + std::to_string(t));
}

// The bar, the side menus, the clock and the mat belong to the day's frame, which the day arms on all four
// scenes alike; the floor arms what is its own.
void SalesFloor::listenersSet() {
  stage::Clip& scene = *clip_;
  scene.child("mc_unlockwarehouse").onPress([this](stage::PointerEvent&) { mcUnlockwarehouse(*this, 1); });
  scene.child("mc_unlockaddwarehouse").onPress([this](stage::PointerEvent&) { mcUnlockwarehouse(*this, 2); });
  stage::Clip& view = storeclip();
  view.onPress([this](stage::PointerEvent& e) { onStartDrag(*this, e.stagePos.x, e.stagePos.y); });
  view.onMove([this](stage::PointerEvent&) { onMoveDrag(*this); });
  view.onRelease([this](stage::PointerEvent&) { onStopDrag1(*this); });
  view.onReleaseOutside([this](stage::PointerEvent&) { onStopDrag2(*this); });
  rackPopupInitSet(*this);
}

void SalesFloor::salesSceneLeave(game::mainclip&) {
  clothrackShutIfOpen(*this);
}

void SalesFloor::salesPauseSet(game::mainclip&, int mode) {
  if (mode == 1) return pausedCustomers.thaw();
  for (int n = 1; n <= customerSlotMaxNum; ++n) {
    const std::string k = std::to_string(n);
    pausedCustomers.freeze(clip_->child("mc_customerinterval" + k));
    pausedCustomers.freeze(storeclip().child("mc_customer_up" + k));
    pausedCustomers.freeze(storeclip().child("mc_customer_down" + k));
    for (bool up : {true, false}) pausedCustomers.freeze(widgets::customerBubbles(storeclip(), n, up));
  }
}

}  // namespace salesfloor
