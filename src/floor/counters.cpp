// Placeholder: filled in by this feature's own work.
#include "floor/counters.h"

#include "floor/sales_floor.h"

namespace salesfloor {

void salesCounterShow(SalesFloor& floor, DayCounter counter, std::int64_t amount) {}

}  // namespace salesfloor
