// The daily bonus ladder: three sets of ten days; day 10 also pays the set's special item.
#pragma once

#include <optional>
#include <string>

#include "data/types.h"

namespace data {

inline constexpr int dailyBonusSetCount = 3;
inline constexpr int dailyBonusDayCount = 10;

struct DailyBonusDay {
  Grant grant;
  std::string labelKey;  // the words of the grant's kind, with "{n}" where its amount goes
};

// Set 1..3, day 1..10; none for another.
std::optional<DailyBonusDay> dailyBonusDay(int set, int day);
std::optional<DailyBonusDay> dailyBonusSpecial(int set);

// Where the ladder stands after a day is taken: the next day, or after day 10 day 1 of the next
// set, set 3 being followed by set 1.
struct DailyBonusPosition {
  int set = 1, day = 1;
  friend bool operator==(const DailyBonusPosition&, const DailyBonusPosition&) = default;
};
DailyBonusPosition dailyBonusNext(DailyBonusPosition taken);

}  // namespace data
