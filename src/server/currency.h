// The currency calls: a gain and a spend for each of the five currencies. The server keeps the balance; the
// total in an "ok" reply replaces the local value, and a spend that leaves it below 0 is repaired by a gain.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {
struct mainclip;
}

namespace server {

enum class Currency : std::uint8_t { Brooch, Passion, Luck, Gold, ShopPoint };

// zgQuillaModeBroochPlus .. zgQuillaModeShopPointPlus: sends the gained amount (a brooch gain with its
// reason text). `counted` is what the device's bounded add gave for it (the amount unless told), which a
// refusal takes back.
void zgQuillaModeCurrencyPlus(game::mainclip& game, Currency currency, std::int64_t amount,
                              std::string_view reason = {}, std::optional<std::int64_t> counted = {});
// The price of a purchase the server refused, given back: the balance and a gain as above, whose answer
// only redraws the totals.
void zgQuillaModeCurrencyRefund(game::mainclip& game, Currency currency, std::int64_t amount,
                                std::string_view reason = {});
// zgQuillaModeBroochUse .. zgQuillaModeShopPointUse: sends the spent amount, negative.
void zgQuillaModeCurrencyUse(game::mainclip& game, Currency currency, std::int64_t negativeAmount);

// The gains of a refused purchase that the server took are spent again (mainclip::shopPurchaseGrantsTaken).
void purchaseGrantsTakeBack(game::mainclip& game);

// A gain of 0, whose answer tells the server's balance and only redraws it (an owed call taken at last).
void currencyBalanceAsk(game::mainclip& game, Currency currency);

// The balance field of a currency.
std::int64_t& balanceOf(game::mainclip& game, Currency currency);

}  // namespace server
