// The collection's shell: built once with every control armed, its opening, tabs, the set strip and the
// icon to the achievements screen, and leaving.
#include "album/collection_screen.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace album {

CollectionScreen::CollectionScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip9", "menuMC9");
  wire();
  wireRewards();
  wireInfo();
  wireVisitors();
}

CollectionScreen::~CollectionScreen() = default;

void CollectionScreen::wire() {}

void CollectionScreen::open(game::mainclip&) {}

void CollectionScreen::leave(game::mainclip&) {}

void CollectionScreen::mcMenuclipMove(int) {}

void CollectionScreen::collectionMenuSet(int tab) {
  collectionMenuNum = tab;
}

void CollectionScreen::collectionClothDpViewProc(int set) {
  collectionSubNum = set;
}

}  // namespace album
