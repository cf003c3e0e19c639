// What goods sell for and what a business day takes in: the sale price of a design, the day's counters of
// takings, bonuses and experience, the promotions chosen for the day, the day's takings at the close, and
// the price of the player's own advert.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace rules {

using Gold = std::int64_t;

// A design's sale price: its base price at the tier of the pieces made, and more once its collection set is
// complete (types 4 and 6).
Gold clothSalesPriceProc(const game::mainclip& game, int type, int number);

// The nine counters of a business day.
enum class SalesCounter : std::uint8_t {
  ClothAmount,
  SundryAmount,
  PackingAmount,
  GoldBonus,
  PassionBonus,
  LuckBonus,
  ShopPointBonus,
  DeliveryAmount,
  Exp,
};
// Adds to a counter of the day and pulses the matching counter on the sales floor, whichever scene counts.
void salesCounterPlus(game::mainclip& game, SalesCounter counter, std::int64_t amount);

// Promotion 1..3 on (1) or off (0) for the coming day.
void salesPromotionCheck(game::mainclip& game, int promotion, int value);

// The day's takings at the close. Promotions cost their price each (half while a story's offer stands);
// the double-takings item doubles the takings and the experience, but never the income of the branches.
struct DayTakings {
  Gold goods = 0;   // clothes, sundries, packing and truck orders
  Gold net = 0;     // goods and gold bonus, less the promotions
  Gold gross = 0;   // goods and gold bonus
  Gold profit = 0;  // net and the branches' income: the gold the day pays
  std::int64_t exp = 0;
  int promotions = 0;
};
DayTakings salesDayTakings(const game::mainclip& game, bool halfPricePromotions, bool doubled,
                           Gold branchIncome);

// The brooches an advert of `length` (1..3) costs: its price, halved (rounded down) while a story's offer
// stands; without a length, the chosen one's.
Gold adverPrice(const game::mainclip& game, int length);
Gold adverPrice(const game::mainclip& game);
// Places the player's advert: keeps its price to be charged when the board takes it, and sends it.
void adverProc(game::mainclip& game);

}  // namespace rules
