// Placeholder: filled in by this feature's own work.
#include "day/boosts.h"

namespace day {

void salesShopItemSet(game::mainclip& game) {}

}  // namespace day
