#include "social/ranking_screen.h"

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace social {

RankingScreen::RankingScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip15", "menuMC15");
  clip_->child("btn_map").onPress([this](stage::PointerEvent&) { btnMap(); });
}

RankingScreen::~RankingScreen() = default;

bool RankingScreen::loading() const {
  return clip_->child("mc_textdataload").visible();
}

void RankingScreen::open(game::mainclip&) {}
void RankingScreen::leave(game::mainclip&) {}

bool RankingScreen::backOverMap(game::mainclip& g) {
  game::focus0(g);
  if (loading()) return true;
  leave(g);
  game::menuProc(g, 1);
  return true;
}

void RankingScreen::btnRankingProc(int) {}
void RankingScreen::rankingClipViewProc() {}
void RankingScreen::rankingLoadFailed() {
  clip_->child("mc_textdataload").setVisible(false);
}

void RankingScreen::btnMap() {
  game::focus0(game);
  if (loading()) return;
  leave(game);
  game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

}  // namespace social
