// The board view: the five orders with their pictures, counts, pay, fill buttons and participants, the
// all-clear reward sign, the plane parked; the map button, the time-end pop-up and the landing hand-over.
#include "delivery/delivery_screen.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"

namespace delivery {

using stage::Clip;

void DeliveryScreen::wireView() {
  game::armButton(clip_->child("btn_map"), [this] { btnMap(); });
}

stage::Clip& DeliveryScreen::plane() {
  return clip_->child("mc_plane");
}

bool DeliveryScreen::planeRests() {
  const int f = plane().currentFrame();
  return f == 1 || f == 45 || f == 67;
}

void DeliveryScreen::viewSet() {}

void DeliveryScreen::btnMap() {
  game::focus0(game);
  if (!planeRests()) return;
  if (game.mapStoreMenuNum != 1)
    game::menuMCClose(game, twin.menu);
  else
    game::menuProc(game, 1);
  leave(game);
  game::gameEffectSound(game, 7);
}

void DeliveryScreen::btnTimeend() {}

void DeliveryScreen::checkProc() {}

}  // namespace delivery
