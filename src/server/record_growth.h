// A record last saved by an older client holds shorter lists: the load grows them to the whole catalogue
// and these steps send the grown cloth and collection lists back, with the repairs an old record needs.
#pragma once

#include <string_view>
#include <vector>

#include "server/link.h"

namespace game {
struct mainclip;
}

namespace server {

// The cloth and collection lists of a load reply that are shorter than the catalogue, by record key.
std::vector<std::string_view> grownLists(const Json& reply);
// After the load is applied: one cloth save with every grown cloth list, one collection save with every
// grown collection list; the magazine prizes of incomplete pages taken back; the atelier's box and desk
// laid when an old record has neither.
void recordGrowthSave(game::mainclip& game, const std::vector<std::string_view>& grown);

}  // namespace server
