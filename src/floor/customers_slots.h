// What the customers' files share inside this room: a slot's clips by name, the day's random draw and a
// few tests of what a customer carries.
#pragma once

#include <string>

#include "floor/customers_rules.h"

namespace stage {
class Clip;
}

namespace salesfloor {

class SalesFloor;
struct CustomerSlot;

CustomerSlot& slotOf(SalesFloor& floor, int n);
// The up holder mc_customer_up<N> or the down holder mc_customer_down<N>, and its moving part.
stage::Clip& customerHolder(SalesFloor& floor, int n, bool up);
stage::Clip& customerMove(SalesFloor& floor, int n, bool up);
// That moving part's bubbles (wish mc_customordercloth, effect mc_customereffect) over the furniture.
stage::Clip& customerBubbles(SalesFloor& floor, int n, bool up);
// The slot's clock clip mc_customerinterval<N>.
stage::Clip& customerInterval(SalesFloor& floor, int n);
// Sends both figures of the slot's kind to a label.
void customerFiguresTo(SalesFloor& floor, int n, const std::string& label);
// The frame the kind's up figure shows (0 without a kind).
int customerUpFigureFrame(SalesFloor& floor, int n);
// Taken from racks (cloth or sundry), the only goods the fitting room and a stop's end look at.
bool carriesRackGoods(const SalesFloor& floor, int n);
// The floor is the scene on show, so its customer sounds play.
bool floorShown(const SalesFloor& floor);
void customerSound(SalesFloor& floor, int effect);
// The day's random source.
Draw customerDraw(SalesFloor& floor);
// The floor's btn_move1 already closes the day (frame 2).
bool salesEndShown(SalesFloor& floor);
// The parked position and the carried goods' rest places.
void customerPark(stage::Clip& move);
void carriedRestLayout(SalesFloor& floor, int n);
// Every carry slot and mark of both moving parts back on frame 1, the pack's amount emptied.
void customerMarksClear(SalesFloor& floor, int n);

// The cloth racks stand out from the right wall one behind the other; a customer walking among them in
// the lower holder is drawn behind the racks that stand before it and over those behind it.
void customerRackDepth(SalesFloor& floor, int n);

}  // namespace salesfloor
