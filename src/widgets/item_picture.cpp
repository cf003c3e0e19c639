/*
 * Filters items by kind and puts their pictures into holder clips or takes them out.
 */
#include "widgets/item_picture.h"

#include "stage/clip.h"
#include "stage/library.h"

namespace widgets {

bool acceptsItem(ItemKinds kinds, int type, int number) {
  if (!data::isClothItem(type, number)) return false;
  if (kinds == ItemKinds::All) return true;
  // Both sides are booleans: for Clothing the right one is false, so an item passes when it is no
  // sundry.
  return data::isSundry(type, number) == (kinds == ItemKinds::Sundries);
}

bool addItemClip(stage::Library& art, std::initializer_list<stage::Clip*> holders, data::ItemPicture picture,
                 ItemKinds kinds, int type, int number) {
  if (!acceptsItem(kinds, type, number)) return false;
  const std::string name = data::itemPictureName(picture, type, number);
  // Fetched once; every holder's new clip shares this picture.
  auto pic = art.picture(name);
  for (stage::Clip* holder : holders) {
    auto instance = stage::Clip::make(holder->stage(), name);
    instance->setPicture(pic);
    holder->addChild(instance);
  }
  return true;
}

void removeItemClip(stage::Clip& holder) {
  // Takes the oldest child, while addItemClip appends, so with two pictures the newer one stays.
  if (!holder.children().empty()) holder.removeChild(*holder.children().front());
}

void showItemFrame(stage::Clip& labelled, int type, int number) {
  labelled.gotoAndStop("typ" + std::to_string(type));
  if (type != 0) labelled.child("mc_cloth").gotoAndStop("c" + std::to_string(number));
}

}  // namespace widgets
