// The research screen: its tabs, the items of a tab, the panel of the item shown with its inputs of
// passion and luck, and the receipt of a finished costume.
#include "shop/research_screen.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace shop {

ResearchScreen::ResearchScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip6", "menuMC6");
  wire();
}

ResearchScreen::~ResearchScreen() = default;

void ResearchScreen::wire() {}

void ResearchScreen::open(game::mainclip&) {}

void ResearchScreen::leave(game::mainclip&) {}

void ResearchScreen::researchItemInfoViewProc(int) {}

void ResearchScreen::mcTouchPointSet() {}

}  // namespace shop
