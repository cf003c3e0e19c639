// The five currencies as the server keeps them: the balance key of the record, the gain and spend calls that
// change it, the form key of their signed amount and the reply key of the new total.
#pragma once

#include <string_view>

namespace record {

struct Currency {
  std::string_view balance;  // the record key
  std::string_view gain, spend;
  std::string_view amount;  // form key of the signed amount, after `ud`
  std::string_view total;   // reply key of the balance after the call
  std::string_view reason;  // form key of the gain's reason text, when the gain carries one
};

// clang-format off
inline constexpr Currency currencies[] = {
    // balance          gain         spend        amount  total        reason
    {"qmBroochNum",     "func_No10", "func_No11", "bh",   "Brooch",    "lg"},
    {"qmPassionNum",    "func_No12", "func_No13", "ps",   "Passion",   ""},
    {"qmLuckNum",       "func_No14", "func_No15", "lc",   "Luck",      ""},
    {"qmGoldNum",       "func_No16", "func_No17", "gd",   "Gold",      ""},
    {"qmShopPointNum",  "func_No18", "func_No19", "sp",   "ShopPoint", ""},
};
// clang-format on

}  // namespace record
