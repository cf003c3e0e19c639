// Pays a grant of a currency or of a shop item through the wallet or the item holdings, each with its save.
#pragma once

#include <string_view>

#include "data/types.h"

namespace game {
struct mainclip;
}

namespace rules {

// `broochReason` is the reason the server records for a brooch gain.
void grantPay(game::mainclip& game, const data::Grant& grant, std::string_view broochReason);

}  // namespace rules
