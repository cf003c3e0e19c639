// The atelier's production: the work board that hands queued designs to the first ready line, the three
// steps of a line with their work and rest clocks, tiring, eating, resting and collapsing, the seating and
// make speeds, the cheering and manager seats, the three consumables (carrot, Raru8, Super Potion), and
// the finishing of an item (price, counts, where it goes). A seat is step S (1 cutting, 2 sewing,
// 3 decoration) of line L (1..3).
#pragma once

#include <string>

namespace stage {
class Clip;
}

namespace atelier {

class Atelier;
struct AtelierSeat;

// Once a run: the consumables' and work board's controls armed, every clock at rest.
void productionInitSet(Atelier& atelier);
// The day's opening: the consumables' counters (atelierShopItemSet), then the seats (atelierStaffSet).
void atelierShopItemSet(Atelier& atelier);
void atelierStaffSet(Atelier& atelier);
// The line-up changed during a day (a hire, a saved line-up, a new line): seats taken again.
void atelierStaffReSet(Atelier& atelier);
// The cheering (seat 4) or manager (seat 5) motion: 1 idle, 2 busy.
void mcStaffActionProc(Atelier& atelier, int seat, int mode);
// Readiness of a line from its seats (1 ready, 9 a worker down, 0 a seat empty).
void workLineOkCheck(Atelier& atelier, int line);
// The work board's press: the head of the queue goes to the first ready line.
void mcWorkboard(Atelier& atelier);
void workboardProc(Atelier& atelier);
// The board drawn from its queue: frame 2 with the count and the pointer while designs wait, else frame 1.
void workboardNumSet(Atelier& atelier);
// A consumable's press (1 carrot, 2 Raru8, 3 Super Potion).
void mcShopitemProc(Atelier& atelier, int item);
// The day's pause (0) stops every running work and rest clock; the resume (1) plays them and restarts the
// cheering and manager motions.
void productionPauseSet(Atelier& atelier, int mode);
// The tear-down's share: every seat, queue, count and clock back to its start, seats and icons at rest.
void productionOutSet(Atelier& atelier);
void productionLanguageSet(Atelier& atelier);

// ---- The line's steps, public for the tutorials that drive them.
// Step 1 takes the head of the work board; steps 2 and 3 take the head of the seat before.
void clothMakeStart(Atelier& atelier, int step, int line);
// The seat's worker starts on the head of its own queue (steps 2 and 3).
void clothMakeReStart(Atelier& atelier, int step, int line);
// One work tick of the seat (its work clock's frame 24).
void clothMakeProc(Atelier& atelier, int step, int line);
// The head item of the seat has ended its step (done, or its worker collapsed).
void clothMakeEnd(Atelier& atelier, int step, int line);

// ---- Stamina.
// One tick's cost; at 0 the worker collapses and the step ends at once.
void clothMakeStaffVitalMinusProc(Atelier& atelier, int step, int line);
// One refill (the seat's rest clock's frame 24), with a carrot while any are left.
void vitalPlusProc(Atelier& atelier, int step, int line);
// At the end of a step: a tired worker eats (carrots left) or rests; a decoration worker resting for lack
// of carrots shows the carrot note.
void staffRestDecision(Atelier& atelier, int step, int line);

// ---- What a seat is made of.
AtelierSeat& seatOf(Atelier& atelier, int step, int line);
stage::Clip& staffSeatClip(Atelier& atelier, int step, int line);  // mc_staff<S><L> in the room
stage::Clip& staffFigure(Atelier& atelier, int step, int line);    // its worker, on a staffed frame
// The worker's pose: "" idle, "work", "rest", "eat", "swoon"; an empty seat shows nobody to pose.
void staffPose(Atelier& atelier, int step, int line, const std::string& pose);
stage::Clip& workClock(Atelier& atelier, int step, int line);  // mc_workinterval<S>_<L>
stage::Clip& restClock(Atelier& atelier, int step, int line);  // mc_eatinterval<S>_<L>
// The seat's stamina gauge drawn from its stamina.
void vitalGaugeSet(Atelier& atelier, int step, int line);
// The atelier's racks of a division ("c" cloth, "g" sundries) can take one more piece; with `underWay`, the
// pieces in production count as already hanging.
bool productionRackRoom(Atelier& atelier, const std::string& division, bool underWay);
// Production sounds play only while the atelier is the scene shown.
void atelierSound(Atelier& atelier, int effect);

}  // namespace atelier
