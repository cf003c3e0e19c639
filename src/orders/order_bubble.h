// The order bubble over a customer: each customer slot has two figures on the sales floor (the lower and
// the upper one, for the two depths of the shop), and each figure's bubbles over the furniture
// (widgets/customer_bubbles.h) carry a bubble `mc_customordercloth` with the type badge `mc_typ` and the
// picture holder `mc_clothload`.
#pragma once

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace orders {

inline constexpr int customerOrderSlotMaxNum = 15;

// Puts a bubble in every customer figure of the sales floor that has none yet (symbol
// "customorderclothclip", in the figure's bubbles' holder). Nothing without a built floor.
void customOrderBubbleSet(game::mainclip& game);

// The bubble of slot `slot`'s lower or upper figure, or nothing while the floor is not built.
stage::Clip* customOrderBubble(game::mainclip& game, int slot, bool upper);

// Marks slot `slot`'s bubble as holding an order, then places the wished item's large picture in the
// lower figure's holder and then the upper one's. A number outside the type's catalogue places nothing.
void salesClothOrderCustomerAddClip(game::mainclip& game, int slot, int type, int number);

}  // namespace orders
