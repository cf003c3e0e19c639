// The set display's costume pictures: one new large picture of a costume of the tab's type a slot, and
// their removal, slot by slot from slot 1.
#include <string>

#include "album/collection_screen.h"
#include "data/collection.h"
#include "game/mainclip.h"
#include "stage/clip.h"
#include "widgets/item_picture.h"

namespace album {

void CollectionScreen::collectionClothAddClip(int tab, int slot, int number) {
  const int type = data::collectionTabType(tab);
  if (type == 0 || slot < 1 || slot > 15) return;
  stage::Clip& holder = clip_->at("mc_collectiondpclip.mc_clothdp" + std::to_string(slot));
  widgets::addItemClip(game.art, {&holder}, data::ItemPicture::Large, widgets::ItemKinds::All, type, number);
}

void CollectionScreen::collectionClothRemoveProc(int count) {
  stage::Clip& display = clip_->child("mc_collectiondpclip");
  for (int slot = 1; slot <= count && slot <= 15; ++slot)
    widgets::removeItemClip(display.child("mc_clothdp" + std::to_string(slot)));
}

}  // namespace album
