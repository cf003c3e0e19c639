// The pictures of goods that customers carry through the shop: one placer for every cloth and sundry
// family, by item type, into a carry slot of a customer's figure.
#pragma once

namespace stage {
class Clip;
class Library;
}  // namespace stage

namespace widgets {

// Cloth item (type, number) as the k-th carried piece in `holder`; nothing for a number that is not a cloth.
bool salesRackClothCustomerAddClip(stage::Library& art, stage::Clip& holder, int type, int k, int number);
// Sundry item (type, number) in `holder`; `second` for the second carried sundry.
bool salesRackSundryCustomerAddClip(stage::Library& art, stage::Clip& holder, int type, bool second,
                                    int number);

}  // namespace widgets
