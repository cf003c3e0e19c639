// The customers of the day: the pool, the arrivals, and each slot's walk, stops, buying and checkout.
#pragma once

namespace salesfloor {

class SalesFloor;

// Builds the day's pool and sets the main object's customerIntervalNum.
void customerArrayInitSet(SalesFloor& floor);
// One arrival (the day clock calls it at its start and every customerIntervalNum ticks).
void costomerAppearSet(SalesFloor& floor);
// The tear-down's part: every slot freed, its holders and clock clip cleared.
void customersOutSet(SalesFloor& floor);

}  // namespace salesfloor
