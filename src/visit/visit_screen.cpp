#include "visit/visit_screen.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "visit/visit_calls.h"

namespace visit {

VisitScreen::VisitScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip11", "menuMC11");
  clip_->child("btn_move1").onRelease([this](stage::PointerEvent&) { mcMenuProc(1); });
  clip_->child("btn_move3").onPress([this](stage::PointerEvent&) { mcMenuProc(3); });
}

VisitScreen::~VisitScreen() = default;

stage::Clip& VisitScreen::store() {
  return clip_->child("mc_storeclip");
}

bool VisitScreen::loading() const {
  return clip_->child("mc_textdataload").visible();
}

void VisitScreen::open(game::mainclip&) {
  gameLanguageGotoStoreSet();
  if (game.mc_topui) game.mc_topui->setVisible(false);
  gotoStoreDataLoad(1, "");
}

void VisitScreen::leave(game::mainclip&) {
  gotoStoreOutSet();
}

bool VisitScreen::backOverMap(game::mainclip& g) {
  if (loading()) return false;
  game::focus0(g);
  gotoStoreOutSet();
  game::menuProc(g, 1);
  return true;
}

void VisitScreen::gotoStoreDataLoad(int kind, const std::string& uid) {
  gameLanguageGotoStoreSet();
  clip_->child("mc_textdataload").setVisible(true);
  if (kind == 1) zgQuillaModeGotoDataLoad(game);
  if (kind == 2) zgQuillaModeGotoAdverDataLoad(game, uid);
}

void VisitScreen::gotoStoreInitSet() {
  varInit();
}

void VisitScreen::gotoStoreReSet() {
  storeTearDown();
}

void VisitScreen::gotoStoreOutSet() {
  storeTearDown();
  if (game.mc_topui) game.mc_topui->setVisible(true);
}

void VisitScreen::gameLanguageGotoStoreSet() {}

void VisitScreen::gotoStoreLoadFailed() {
  clip_->child("mc_textdataload").setVisible(false);
}

void VisitScreen::mcMenuProc(int n) {
  game::focus0(game);
  if (loading()) return;
  if (n == 1) {
    gotoStoreOutSet();
    game::menuProc(game, 1);
    game::gameEffectSound(game, 7);
  } else if (n == 3) {
    gotoStoreReSet();
    gotoStoreDataLoad(1, "");
    game::gameEffectSound(game, 13);
  }
}

}  // namespace visit
