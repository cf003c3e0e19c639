#include "floor/sales_floor.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace salesfloor {

SalesFloor::SalesFloor(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip21", "menuMC21");
}

SalesFloor::~SalesFloor() = default;

stage::Clip& SalesFloor::storeclip() {
  return clip_->child("mc_storeclip");
}

void SalesFloor::salesInitSet(game::mainclip&) {}

void SalesFloor::salesOutSet(game::mainclip&) {}

}  // namespace salesfloor
