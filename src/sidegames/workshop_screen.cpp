#include "sidegames/workshop_screen.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace sidegames {

WorkshopScreen::WorkshopScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip13", "menuMC13");
  game::armButton(clip_->child("btn_map"), [this] { btnMap(); });
  memoryBuild();
  matchBuild();
}

WorkshopScreen::~WorkshopScreen() = default;

void WorkshopScreen::open(game::mainclip&) {}
void WorkshopScreen::leave(game::mainclip&) {}
bool WorkshopScreen::backOverMap(game::mainclip& g) {
  return game::Screen::backOverMap(g);
}
void WorkshopScreen::varInit() {}
void WorkshopScreen::gameLanguageWorkshopSet() {}
void WorkshopScreen::mcSelectProc(int) {}
void WorkshopScreen::gameSet(int) {}
void WorkshopScreen::cardViewTimerStart() {}
void WorkshopScreen::cardViewTimerRemove() {}
void WorkshopScreen::cardGameTimerStart() {}
void WorkshopScreen::cardGameTimerRemove() {}
void WorkshopScreen::cardGameTimerEnd() {}
void WorkshopScreen::cardWrongAnswerProc() {}
void WorkshopScreen::gameSelectMenuSet(int) {}
void WorkshopScreen::btnMap() {
  game::focus0(game);
  leave(game);
  game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

}  // namespace sidegames
