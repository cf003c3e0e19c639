// The floor's five day counters (gold, passion, luck, shop points, experience): each adds, writes its text
// and pulses. They show what all four scenes earn; the settlement uses the main object's totals.
#pragma once

#include <cstdint>

namespace salesfloor {

class SalesFloor;

enum class DayCounter { Gold, Passion, Luck, ShopPoint, Exp };
void salesCounterShow(SalesFloor& floor, DayCounter counter, std::int64_t amount);
// All five back to 0, with their texts.
void salesCountersReset(SalesFloor& floor);

}  // namespace salesfloor
