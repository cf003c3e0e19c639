#include "widgets/rack_view.h"

#include <string>

#include "stage/clip.h"
#include "widgets/item_picture.h"

namespace widgets {

namespace {

stage::Clip* slotHolder(stage::Clip& panel, int slot) {
  if (slot < 1 || slot > rackPanelSlotMaxNum) return nullptr;
  return &panel.child("mc_clothdp" + std::to_string(slot));
}

}  // namespace

bool clothRackPopUpAddClip(stage::Library& art, stage::Clip& panel, int type, int slot, int number) {
  stage::Clip* holder = slotHolder(panel, slot);
  if (holder == nullptr || !acceptsItem(ItemKinds::All, type, number)) return false;
  holder->clearChildren();  // a holder shows one picture, whatever came before
  return addItemClip(art, {holder}, data::ItemPicture::Large, ItemKinds::All, type, number);
}

void clothRackPopUpRemoveProc(stage::Clip& panel, int& tempStoreClothRackLenthNum) {
  if (tempStoreClothRackLenthNum <= 0) return;
  for (int slot = 1; slot <= tempStoreClothRackLenthNum; ++slot) {
    if (stage::Clip* holder = slotHolder(panel, slot)) removeItemClip(*holder);
  }
  tempStoreClothRackLenthNum = 0;
}

}  // namespace widgets
