#include "sidegames/mystery_screen.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace sidegames {

MysteryScreen::MysteryScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip16", "menuMC16");
  game::armButton(clip_->child("btn_map"), [this] { btnMap(); });
}

MysteryScreen::~MysteryScreen() = default;

void MysteryScreen::open(game::mainclip&) {}
void MysteryScreen::leave(game::mainclip&) {}
bool MysteryScreen::backOverMap(game::mainclip& g) {
  return game::Screen::backOverMap(g);
}
void MysteryScreen::varInit() {}
void MysteryScreen::shopPointSet() {}
void MysteryScreen::mcUiclipBtnProc(int) {}
void MysteryScreen::misteryHouseStartPopUp() {}
void MysteryScreen::misteryHouseStartCheck() {}
void MysteryScreen::uiChangeProc(int) {}
void MysteryScreen::foundDiaViewProc() {}
void MysteryScreen::chanceViewProc() {}
void MysteryScreen::mysteryHouseEndEffectProc(int) {}
void MysteryScreen::objectTouchOpthionSet() {}
void MysteryScreen::objectTouchOpthionProc() {}
void MysteryScreen::gameLanguageMysteryHouseSet() {}
void MysteryScreen::mcBroochtryPopupYes() {}
void MysteryScreen::mcBroochtryPopupNo() {}
void MysteryScreen::btnMap() {
  game::focus0(game);
  game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

}  // namespace sidegames
