#include "sidegames/magazine_screen.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace sidegames {

MagazineScreen::MagazineScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip14", "menuMC14");
  game::armButton(clip_->child("btn_map"), [this] { btnMap(); });
}

MagazineScreen::~MagazineScreen() = default;

void MagazineScreen::open(game::mainclip&) {}
void MagazineScreen::leave(game::mainclip&) {}
bool MagazineScreen::backOverMap(game::mainclip& g) {
  return game::Screen::backOverMap(g);
}
void MagazineScreen::varInit() {}
void MagazineScreen::gameLanguageFashionMagazineSet() {}
void MagazineScreen::fashionMagazineMenuSet() {}
void MagazineScreen::fashionMagazineDpInfoSet() {}
void MagazineScreen::dpBgSet() {}
void MagazineScreen::mcDpmenuclipProc(int) {}
void MagazineScreen::shopPointSet() {}
void MagazineScreen::btnMap() {
  game::focus0(game);
  leave(game);
  game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

}  // namespace sidegames
