#include "delivery/delivery_rules.h"

namespace delivery {

std::int64_t typeBonus(int) {
  return 0;
}
UnitPay unitPay(std::int64_t, int, int) {
  return {};
}
std::array<game::DeliveryOrder, game::deliveryOrderMaxNum> overseasDraw(const Random01&) {
  return {};
}
std::array<game::DeliveryOrder, game::deliveryOrderMaxNum> expressDraw(
    const std::array<std::vector<std::string>, 8>&, const Random01&) {
  return {};
}
void loadPricing(game::DeliveryBoard&, const Random01&) {}

}  // namespace delivery
