#include "widgets/carried_goods.h"

#include <algorithm>
#include <string>

#include "stage/clip.h"
#include "stage/symbol.h"
#include "widgets/item_picture.h"

namespace widgets {
namespace {

// The figures of a customer slot, upper first: the order in which carried pictures are placed and taken.
constexpr const char* figureNames[] = {"mc_customer_up", "mc_customer_down"};

stage::Clip& carryHolder(stage::Clip& storeClip, const char* figure, int customerSlot,
                         const std::string& holder) {
  return storeClip.at(figure + std::to_string(customerSlot) + ".mc_costomermove." + holder);
}

bool addCarried(stage::Library& art, stage::Clip& storeClip, int customerSlot, ItemKinds kinds,
                const std::string& holder, int type, int number) {
  return addItemClip(art,
                     {&carryHolder(storeClip, figureNames[0], customerSlot, holder),
                      &carryHolder(storeClip, figureNames[1], customerSlot, holder)},
                     data::ItemPicture::Rack, kinds, type, number);
}

void removeCarried(stage::Clip& storeClip, int customerSlot, const char* stem, int carried) {
  for (int k = 1; k <= carried; ++k)
    for (const char* figure : figureNames)
      removeItemClip(carryHolder(storeClip, figure, customerSlot, stem + std::to_string(k)));
}

}  // namespace

bool salesRackClothCustomerAddClip(stage::Library& art, stage::Clip& storeClip, int customerSlot, int type,
                                   int carrySlot, int number) {
  if (carrySlot < 1 || carrySlot > carriedClothMax) return false;
  return addCarried(art, storeClip, customerSlot, ItemKinds::Clothing, "mc_cloth" + std::to_string(carrySlot),
                    type, number);
}

bool salesRackSundryCustomerAddClip(stage::Library& art, stage::Clip& storeClip, int customerSlot, int type,
                                    int carrySlot, int number) {
  if (carrySlot < 1 || carrySlot > carriedSundryMax) return false;
  return addCarried(art, storeClip, customerSlot, ItemKinds::Sundries,
                    "mc_sundry" + std::to_string(carrySlot), type, number);
}

void removeCarriedGoods(stage::Clip& storeClip, int customerSlot, int clothCarried, int sundryCarried) {
  removeCarried(storeClip, customerSlot, "mc_cloth", std::min(clothCarried, carriedClothMax));
  removeCarried(storeClip, customerSlot, "mc_sundry", std::min(sundryCarried, carriedSundryMax));
}

void layCarryHolders(stage::Clip& figureMove, bool mirrored) {
  const stage::Symbol* layout = figureMove.symbol();
  if (!layout) return;
  auto lay = [&](const std::string& holder) {
    stage::Clip& clip = figureMove.child(holder);
    for (const stage::Placement& home : layout->placements)
      if (home.name == holder) clip.setPos(mirrored ? -home.x : home.x, home.y);
  };
  for (int k = 1; k <= carriedClothMax; ++k) lay("mc_cloth" + std::to_string(k));
  for (int k = 1; k <= carriedSundryMax; ++k) lay("mc_sundry" + std::to_string(k));
}

}  // namespace widgets
