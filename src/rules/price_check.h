// The one price check of every purchase in the game: a balance equal to the price buys; a smaller one
// names the shortage dialog of the price's currency, and nothing is paid.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/types.h"

namespace game {
struct mainclip;
}

namespace rules {

struct PriceCheck {
  bool covered = true;
  std::string_view shortage;  // the dialog to show when not covered: "broochshortage", "goldshortage" ...
};

// A price in any of the five currencies (the magazine's and the mystery house's codes).
PriceCheck checkPrice(const game::mainclip& game, data::RewardKind currency, std::int64_t amount);
// A catalogue price in brooches or gold; a free one is always covered.
PriceCheck checkPrice(const game::mainclip& game, data::Price price);

// The currency of a catalogue `PriceTyp` code (1 brooches, 2 gold); None for anything else.
data::RewardKind priceCurrency(int priceTyp);

}  // namespace rules
