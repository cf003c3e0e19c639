#include "atelier/atelier.h"

#include "atelier/desk.h"
#include "atelier/production.h"
#include "atelier/racks.h"
#include "atelier/shell.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace atelier {

Atelier::Atelier(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip22", "menuMC22");
  firstFrameSet();
}

Atelier::~Atelier() = default;

stage::Clip& Atelier::atelierclip() {
  return clip_->child("mc_atelierclip");
}

// The values and controls that a run's start gives once; each day's opening gives its own again.
void Atelier::firstFrameSet() {
  clip_->stop();
  shellInitSet(*this);
  productionInitSet(*this);
  deskInitSet(*this);
  racksInitSet(*this);
}

void Atelier::salesInitSet(game::mainclip&) {
  varInit(*this);
}

void Atelier::salesOutSet(game::mainclip&) {
  salesAtelierOutSet(*this);
}

void Atelier::salesPauseSet(game::mainclip&, int mode) {
  productionPauseSet(*this, mode);
}

// Another scene or a menu is about to cover the room: the drawers shut at once.
void Atelier::salesSceneLeave(game::mainclip&) {
  atelierPanelsSnapShut(*this);
}

void Atelier::salesFrameArmSet(game::mainclip&) {
  shellFrameArm(*this);
}

}  // namespace atelier
