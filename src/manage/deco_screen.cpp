#include "manage/deco_screen.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace manage {

DecorationScreen::DecorationScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip3", "menuMC3");
  wire();
}

DecorationScreen::~DecorationScreen() = default;

stage::Clip& DecorationScreen::uimenu() {
  return clip_->child("mc_uimenuclip");
}
stage::Clip& DecorationScreen::viewclip1() {
  return clip_->child("mc_viewclip1");
}
stage::Clip& DecorationScreen::viewclip2() {
  return clip_->child("mc_viewclip2");
}
stage::Clip& DecorationScreen::commandclip(int kind) {
  return viewclip1().child("mc_commandclip" + std::to_string(kind));
}

void DecorationScreen::wire() {
  wirePanel();
  wirePreview();
  wireCommands();
}

void DecorationScreen::open(game::mainclip&) {}
void DecorationScreen::leave(game::mainclip&) {}
bool DecorationScreen::backOverMap(game::mainclip& g) {
  return Screen::backOverMap(g);
}
bool DecorationScreen::backOverDay(game::mainclip& g) {
  return Screen::backOverDay(g);
}
void DecorationScreen::varInit() {}
void DecorationScreen::gameLanguagedecoManagementSet() {}
void DecorationScreen::decoUnlockLevelCheck() {}
void DecorationScreen::pointSet() {}
void DecorationScreen::mcMenuclipMove(int) {}
void DecorationScreen::mcMenuProc(int) {}
void DecorationScreen::mcCategoryProc() {}

DecorationScreen* decoScreen(game::mainclip& game) {
  return dynamic_cast<DecorationScreen*>(game.menuMC[3]);
}

}  // namespace manage
