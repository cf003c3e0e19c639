// Placeholder: filled in by this feature's own work.
#include "widgets/carried_goods.h"

namespace widgets {

bool salesRackClothCustomerAddClip(stage::Library& art, stage::Clip& holder, int type, int k, int number) {
  return false;
}
bool salesRackSundryCustomerAddClip(stage::Library& art, stage::Clip& holder, int type, bool second,
                                    int number) {
  return false;
}

}  // namespace widgets
