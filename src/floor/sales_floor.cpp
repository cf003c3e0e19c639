#include "floor/sales_floor.h"

#include <string>

#include "floor/floor_setup.h"
#include "floor/floor_teardown.h"
#include "floor/scene_bar.h"
#include "floor/view_drag.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace salesfloor {

SalesFloor::SalesFloor(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip21", "menuMC21");
  firstFrameSet();
  listenersSet();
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
  clothrackXNum1 = -250;
  clothrackCurrentPosNum = -250;
  clothrackXNum2 = 0;
  clothrackMoveSpeedNum = 0.45;
  clothMoveModeNum = 1;
  sundryMoveModeNum = 1;
  for (int t = 1; t < static_cast<int>(ddressroom.size()); ++t)
    ddressroom[static_cast<std::size_t>(t)] = game.art.create("dressroom" + std::to_string(t));
}

void SalesFloor::listenersSet() {
  stage::Clip& scene = *clip_;
  for (int n = 1; n <= 4; ++n) {
    const int target = n == 1 ? 1 : 20 + n;
    scene.child("btn_move" + std::to_string(n)).onPress([this, target](stage::PointerEvent&) {
      mcMenuProc(*this, target);
    });
  }
  for (int n : {3, 5, 6, 7, 8, 17}) {
    stage::Clip& button = scene.child("mc_menuclip" + std::to_string(n));
    button.onPress([this, n](stage::PointerEvent&) { mcMenuclipProc(*this, n); });
    button.setFrameScript(button.totalFrames(), [this, n] { mcMenuclipMove(n); });
  }
  scene.child("mc_unlockwarehouse").onPress([this](stage::PointerEvent&) { mcUnlockwarehouse(*this, 1); });
  scene.child("mc_unlockaddwarehouse").onPress([this](stage::PointerEvent&) { mcUnlockwarehouse(*this, 2); });
  stage::Clip& view = storeclip();
  view.onPress([this](stage::PointerEvent& e) { onStartDrag(*this, e.stagePos.x, e.stagePos.y); });
  view.onMove([this](stage::PointerEvent&) { onMoveDrag(*this); });
  view.onRelease([this](stage::PointerEvent&) { onStopDrag1(*this); });
  view.onReleaseOutside([this](stage::PointerEvent&) { onStopDrag2(*this); });
  scene.child("mc_salestimer").onRelease([this](stage::PointerEvent&) { mcSalestimerPause(*this); });
  scene.at("mc_mat_pause.mc_unpause").onRelease([this](stage::PointerEvent&) { mcSalestimerUnPause(*this); });
}

}  // namespace salesfloor
