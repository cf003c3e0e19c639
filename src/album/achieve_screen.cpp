// The achievements screen: its opening and leaving, the kind strip and the steps of the kind shown, the
// receipt of a step's reward, and the icon to the collection.
#include "album/achieve_screen.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace album {

AchieveScreen::AchieveScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip8", "menuMC8");
  wire();
}

AchieveScreen::~AchieveScreen() = default;

void AchieveScreen::wire() {}

void AchieveScreen::open(game::mainclip&) {}

void AchieveScreen::leave(game::mainclip&) {}

void AchieveScreen::mcMenuclipMove(int) {}

void AchieveScreen::achieveMenuSet(int kind) {
  achieveMenuNum = kind;
}

}  // namespace album
