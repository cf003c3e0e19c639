// The goods that customers carry through the shop: the small rack picture of every piece a customer
// took from a floor rack, in a carry holder of each of the customer's two figures (the upper and the
// lower layer's), and where those holders sit for the way the customer faces.
#pragma once

namespace stage {
class Clip;
class Library;
}  // namespace stage

namespace widgets {

// A customer carries up to three clothes (holders mc_cloth1..3) and two sundries (mc_sundry1..2).
inline constexpr int carriedClothMax = 3;
inline constexpr int carriedSundryMax = 2;

// Clothing item (type, number), the customer's carried cloth number carrySlot (1..3): a new picture in
// mc_cloth<carrySlot> of mc_customer_up<customerSlot>.mc_costomermove, then another in the same holder of
// mc_customer_down<customerSlot>, both figures in `storeClip` (the floor's mc_storeclip). A number that is
// no clothing of the type (a sundry, 0, past the type) or a carry slot outside 1..3 places nothing.
// Returns whether pictures were placed.
bool salesRackClothCustomerAddClip(stage::Library& art, stage::Clip& storeClip, int customerSlot, int type,
                                   int carrySlot, int number);
// The same for a sundry item in mc_sundry<carrySlot> (1..2); clothing numbers place nothing.
bool salesRackSundryCustomerAddClip(stage::Library& art, stage::Clip& storeClip, int customerSlot, int type,
                                    int carrySlot, int number);

// Takes a customer's carried pictures off both figures, as the counter and the day's end do: the first
// picture of each cloth holder the customer's cloth count names (upper 1, lower 1, upper 2, ...), then the
// same for the sundries. A holder without a picture is passed over.
void removeCarriedGoods(stage::Clip& storeClip, int customerSlot, int clothCarried, int sundryCarried);

// Sets the carry holders of one figure's moving part for its facing: where the art puts them when the
// body is not mirrored, or the mirror image of that (x turned about the feet) when it is. The pictures
// stay in their holders and are never mirrored themselves.
void layCarryHolders(stage::Clip& figureMove, bool mirrored);

}  // namespace widgets
