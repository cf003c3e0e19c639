#include "warehouse/racks.h"

#include "warehouse/warehouse.h"

namespace warehouse {

int Warehouse::receivingRack(int) const {
  return 0;
}

void Warehouse::receiveRackItem(int, int, const std::string&, const std::string&) {}

void warehouseDecoSet(Warehouse&) {}
void warehouseClothInfoSet(Warehouse&, int) {}
void warehouseSundryInfoSet(Warehouse&, int) {}
void warehouseClothRackRemoveProc(Warehouse&, int, int) {}
void warehouseSundryRackRemoveProc(Warehouse&, int, int) {}
void warehouseClothRackRemoveProc2(Warehouse&, int) {}
void warehouseSundryRackRemoveProc2(Warehouse&, int) {}
void warehouseRackRemove(Warehouse&) {}
void warehouseRackCustomerAddClip(Warehouse&, int, int, int, int, int) {}

}  // namespace warehouse
