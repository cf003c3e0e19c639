// Opening, refreshing and leaving a delivery screen, and the language of its words.
#include "delivery/delivery_calls.h"
#include "delivery/delivery_screen.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "stage/clip.h"

namespace delivery {

void DeliveryScreen::wireOpen() {}

void DeliveryScreen::open(game::mainclip&) {
  clipInit();
  dataLoad(game, twin.kind);
  menuSet(menuNum);
}

void DeliveryScreen::leave(game::mainclip&) {}

bool DeliveryScreen::backOverMap(game::mainclip&) {
  if (!planeRests()) return true;
  leave(game);
  game::menuProc(game, 1);
  return true;
}

bool DeliveryScreen::backOverDay(game::mainclip&) {
  leave(game);
  game::menuMCClose(game, twin.menu);
  return true;
}

void DeliveryScreen::clipInit() {}
void DeliveryScreen::initSet() {
  clipInit();
  varInit();
}
void DeliveryScreen::varInit() {}
void DeliveryScreen::gameLanguageSet() {}

}  // namespace delivery
