// The one placer that every item picture family of the game uses, and the labelled item clips
// that show an item by their frames.
#pragma once

#include <initializer_list>

#include "data/cloth.h"

namespace stage {
class Clip;
class Library;
}  // namespace stage

namespace widgets {

// Which numbers of a type a family accepts.
enum class ItemKinds { All, Clothing, Sundries };

bool acceptsItem(ItemKinds kinds, int type, int number);

// Places a new instance of the item's picture as the last child of each holder, in the order
// given, when the family accepts the number; a number it does not accept places nothing.
// Returns whether pictures were placed.
bool addItemClip(stage::Library& art, std::initializer_list<stage::Clip*> holders, data::ItemPicture picture,
                 ItemKinds kinds, int type, int number);

// Takes away the first child of a holder, where its item picture stands. Fine on an empty holder.
void removeItemClip(stage::Clip& holder);

// A labelled item clip: frame "typ" + type, then its mc_cloth on frame "c" + number within the
// type. Type 0 shows no item.
void showItemFrame(stage::Clip& labelled, int type, int number);

}  // namespace widgets
