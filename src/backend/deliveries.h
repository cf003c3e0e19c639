// What the delivery boards' rules still read of the rows that other parts of the server keep: the brooch
// spends that may yet pay a skip of a board's cool-down, which no trim of the ledger may remove.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "backend/call.h"

namespace backend {

// The ledger rows of `player`'s currency call `endpoint` that a registration may still read to let a board
// back before its cool-down ends: the brooch spends of the skip's price since an away board left, unused,
// the first two a kind (none of any other call). At most four rows.
std::vector<std::int64_t> spendsThatMayPaySkips(Call& call, std::int64_t player, std::string_view endpoint);

}  // namespace backend
