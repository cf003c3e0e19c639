// The wallet: every gain and spend of the five currencies. The local value changes at once and the signed
// amount goes to the server, whose total in the reply wins. The wallet never refuses: features compare
// the balance with the price first and open their shortage dialog instead. A balance stays within the bound
// on totals either side of 0 (record/totals.h), however large the amounts.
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
// The spend of a price in any of the five currencies (the magazine's and the mystery house's codes; the
// only spend of shop points); a price of no currency spends nothing.
void currencyMinusProc(game::mainclip& game, data::RewardKind currency, std::int64_t amount);
// The gain of a reward in any of the five currencies (a quest's or a story's); the reason goes with a
// brooch gain only.
void currencyPlusProc(game::mainclip& game, data::RewardKind currency, std::int64_t amount,
                      std::string_view reason);
// A purchase's price paid by its PriceTyp code (1 brooches, 2 gold; any other pays nothing), on a spend
// whose answer a refund of it waits for: the server may refuse the spend as well as the purchase's save.
void purchaseSpendProc(game::mainclip& game, int priceTyp, std::int64_t amount);
// A price paid for a purchase that the server refused to keep, given back by a gain of its own, whose
// answer is no purchase's result: `priceTyp` 1 brooches, 2 gold (any other pays nothing back). Only what
// the server took comes back: while the purchase's spend is unanswered the refund waits for its answer,
// and a spend the server refused gives nothing back.
void purchaseRefundProc(game::mainclip& game, int priceTyp, std::int64_t amount);
// The purchase's spend answered: `taken` when the server took the price. A refund that waited for it is
// paid now, or dropped when nothing was taken.
void purchaseSpendAnswered(game::mainclip& game, bool taken);

// Where that spend stands (mainclip::shopUpgradeSpendWaitNum): 0 answered and taken, or none.
inline constexpr int purchaseSpendMarked = 1;   // about to go: the spend carries the purchase's tag
inline constexpr int purchaseSpendOut = 2;      // sent, not answered yet
inline constexpr int purchaseSpendRefused = 3;  // answered: the server took nothing

}  // namespace rules
