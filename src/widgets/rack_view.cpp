/*
 * Fills, empties and labels the nine slots of a rack panel. Pictures are handled apart from labels
 * and tap areas: rackPanelReset leaves the pictures alone, and clothRackPopUpRemoveProc takes out
 * only pictures. The count that rackPanelShow returns covers the slots whose pictures have to be
 * removed later.
 */
#include "widgets/rack_view.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/cloth.h"
#include "stage/clip.h"
#include "stage/text.h"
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
  // Checked before the holder is cleared, so a refused item leaves the slot's present picture
  // standing.
  if (holder == nullptr || !acceptsItem(ItemKinds::All, type, number)) return false;
  holder->clearChildren();  // a holder shows one picture, whatever came before
  return addItemClip(art, {holder}, data::ItemPicture::Large, ItemKinds::All, type, number);
}

void rackPanelReset(stage::Clip& panel) {
  for (int slot = 1; slot <= rackPanelSlotMaxNum; ++slot) {
    const std::string k = std::to_string(slot);
    panel.child("btn_blank" + k).setVisible(false);
    stage::Clip& price = panel.child("mc_price" + k);
    price.child("txt_num").setText("");
    price.setVisible(false);
  }
}

// Slots past the list are not touched: showing three items after five leaves labels 4 and 5
// visible unless rackPanelReset ran in between.
int rackPanelShow(stage::Library& art, stage::Clip& panel, const std::vector<std::string>& codes,
                  const std::vector<std::string>& prices) {
  const int length = std::min<int>(static_cast<int>(codes.size()), rackPanelSlotMaxNum);
  for (int slot = 1; slot <= length; ++slot) {
    const auto at = static_cast<std::size_t>(slot - 1);
    // A code that does not parse places no picture, yet its slot still gets a price and a tap area
    // and counts as filled.
    if (const auto item = data::parseClothCode(codes[at]))
      clothRackPopUpAddClip(art, panel, item->type, slot, item->number);
    const std::string k = std::to_string(slot);
    stage::Clip& price = panel.child("mc_price" + k);
    // The price list may be shorter than the codes; a slot without an entry reads "0".
    price.child("txt_num").setText(at < prices.size() ? prices[at] : "0");
    price.setVisible(true);
    panel.child("btn_blank" + k).setVisible(true);
  }
  return length;
}

stage::Clip& rackPanelTab(stage::Clip& panel, int category, int rack) {
  const std::string c = std::to_string(category);
  return rack == 0 ? panel.child("btn_category" + c)
                   : panel.child("btn_sub" + c + "_" + std::to_string(rack));
}

std::string rackPriceText(const std::string& price) {
  char* end = nullptr;
  const long long n = std::strtoll(price.c_str(), &end, 10);
  // The whole text must be digits up to its end: "007" gives "7", "12a" stops at the a and gives
  // "0", and an empty text, where nothing is read, gives "0" too.
  return end != price.c_str() && *end == '\0' ? std::to_string(n) : "0";
}

void clothRackPopUpRemoveProc(stage::Clip& panel, int& tempStoreClothRackLenthNum) {
  if (tempStoreClothRackLenthNum <= 0) return;
  for (int slot = 1; slot <= tempStoreClothRackLenthNum; ++slot) {
    if (stage::Clip* holder = slotHolder(panel, slot)) removeItemClip(*holder);
  }
  // Zeroed through the reference, so a second call does nothing until the caller sets a new count.
  tempStoreClothRackLenthNum = 0;
}

void rackTargetGuideShow(const stage::Words& words, stage::Clip& selector, stage::Clip& guide, int category,
                         int rack, const std::string& language) {
  const bool cloth = category == 1;
  // Category 1 with rack 2 selects frame "c2"; any other category takes the "s" frames.
  selector.gotoAndStop((cloth ? "c" : "s") + std::to_string(rack));
  guide.gotoAndStop("rackmove");
  guide.child("mc_textclip").gotoAndStop(language == "ko" ? 1 : 2);
  if (guide.currentFrame() != 2) return;
  guide.child("txt_rack")
      .setText(words.get(cloth ? "racks.floorcloth" : "racks.floorsundry", language, rack));
}

}  // namespace widgets
