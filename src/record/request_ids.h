// The calls that cost or give something, where acting twice would charge or grant twice. Each of their
// requests carries an id that its re-sends keep; the server answers an id it has already acted on with the
// reply it gave then, and acts again only on a new one. A request without the id is acted on as it comes.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "record/currencies.h"

namespace record {

// The form key of the request id, after the call's own fields.
inline constexpr std::string_view requestIdField = "rq";
// The longest id the server takes; its characters are letters, digits and '-'.
inline constexpr std::size_t requestIdLength = 64;

// Besides the currency gains and spends.
inline constexpr std::string_view onceCalls[] = {
    "func_No20",  // an advert placed on the board (its price follows the answer)
    "func_No27",  // a pick-up at another boutique, within the day's limits
    "func_No31",  // the quest registered, answered with its serial
    "func_No34",  // the overseas board registered, answered with its serial
    "func_No37",  // the overseas board closed, answered with the end of its cool-down
    "func_No38",  // today's daily bonus taken (its gifts follow the answer)
    "func_No40",  // a delivery board's gift mailed to one who helped fill it
    "func_No41",  // a mail deleted (its gift follows the answer)
    "func_No45",  // a coupon redeemed (its gifts follow the answer)
    "func_No47",  // the day's keyword given (its gift follows the answer)
    "func_No50",  // the boutique renamed (its price follows the answer)
    "func_No52",  // a unit handed over to an overseas order
    "func_No55",  // a daily counter counted
    "func_No56",  // the express board registered
    "func_No57",  // a unit handed over to an express order
    "func_No60",  // the express board closed
};

constexpr bool actsOnce(std::string_view endpoint) {
  for (const Currency& c : currencies)
    if (c.gain == endpoint || c.spend == endpoint) return true;
  return std::find(std::begin(onceCalls), std::end(onceCalls), endpoint) != std::end(onceCalls);
}

}  // namespace record
