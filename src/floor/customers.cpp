// Placeholder: filled in by this feature's own work.
#include "floor/customers.h"

#include "floor/sales_floor.h"

namespace salesfloor {

void customerArrayInitSet(SalesFloor& floor) {}
void costomerAppearSet(SalesFloor& floor) {}
void customersOutSet(SalesFloor& floor) {}

}  // namespace salesfloor
