// The wallet: every gain and spend of the five currencies. The local value changes at once and the signed
// amount goes to the server, whose total in the reply wins. The wallet never refuses: features compare
// the balance with the price first and open their shortage dialog instead.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/types.h"

namespace game {
struct mainclip;
}

namespace rules {

void broochPlusProc(game::mainclip& game, std::int64_t amount, std::string_view reason);
void broochMinusProc(game::mainclip& game, std::int64_t amount);
void passionPlusProc(game::mainclip& game, std::int64_t amount);
void passionMinusProc(game::mainclip& game, std::int64_t amount);
void luckPlusProc(game::mainclip& game, std::int64_t amount);
void luckMinusProc(game::mainclip& game, std::int64_t amount);
void goldPlusProc(game::mainclip& game, std::int64_t amount);
void goldMinusProc(game::mainclip& game, std::int64_t amount);
void shopPointPlusProc(game::mainclip& game, std::int64_t amount);
void shopPointMinusProc(game::mainclip& game, std::int64_t amount);
// The spend of a price in any of the five currencies (the magazine's and the mystery house's codes); a price
// of no currency spends nothing.
void currencyMinusProc(game::mainclip& game, data::RewardKind currency, std::int64_t amount);
// The gain of a reward in any of the five currencies (a quest's or a story's); the reason goes with a
// brooch gain only.
void currencyPlusProc(game::mainclip& game, data::RewardKind currency, std::int64_t amount,
                      std::string_view reason);
// A price paid for a purchase that the server refused to keep, given back by a gain of its own, whose
// answer is no purchase's result: `priceTyp` 1 brooches, 2 gold (any other pays nothing back).
void purchaseRefundProc(game::mainclip& game, int priceTyp, std::int64_t amount);

}  // namespace rules
