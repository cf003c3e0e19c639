// The atelier's production: the work board that hands queued designs to the first ready line, the three
// steps of a line with their work and rest clocks, tiring, eating, resting and collapsing, the seating and
// make speeds, the cheering and manager seats, the three consumables (carrot, Raru8, Super Potion), and
// the finishing of an item (price, counts, where it goes).
#pragma once

namespace atelier {

class Atelier;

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
void workboardProc(Atelier& atelier);
// A consumable's press (1 carrot, 2 Raru8, 3 Super Potion).
void mcShopitemProc(Atelier& atelier, int item);
// The day's pause (0) stops every running work and rest clock; the resume (1) plays them and restarts the
// cheering and manager motions.
void productionPauseSet(Atelier& atelier, int mode);
// The tear-down's share: every seat, queue, count and clock back to its start, seats and icons at rest.
void productionOutSet(Atelier& atelier);
void productionLanguageSet(Atelier& atelier);

}  // namespace atelier
