// Placeholder: filled in by this feature's own work.
#include "widgets/carried_goods.h"

namespace widgets {

bool salesRackClothCustomerAddClip(stage::Library& art, stage::Clip& storeClip, int customerSlot, int type,
                                   int carrySlot, int number) {
  // False is the header's answer for no pictures placed. It is returned here for every slot, type
  // and number, and storeClip is left untouched, so a caller must not count on a picture.
  return false;
}
bool salesRackSundryCustomerAddClip(stage::Library& art, stage::Clip& storeClip, int customerSlot, int type,
                                    int carrySlot, int number) {
  return false;
}
void removeCarriedGoods(stage::Clip& storeClip, int customerSlot, int clothCarried, int sundryCarried) {}
void layCarryHolders(stage::Clip& figureMove, bool mirrored) {}

}  // namespace widgets
