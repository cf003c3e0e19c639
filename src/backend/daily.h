// The player's counters of the server day: rewarded videos watched, map events taken, quests done.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/call.h"
#include "backend/database.h"

namespace backend {

// The counters' record keys, kinds 1, 2 and 3 of the daily count call.
inline constexpr std::string_view dailyCounters[] = {"adverCountNum", "eventCountNum", "questCountNum"};

// The server day of a clock reading: "YYYY-MM-DD".
inline std::string serverDay(const std::string& now) {
  return now.substr(0, 10);
}
std::int64_t todayCount(Database& db, std::int64_t uid, const std::string& now, int kind);
// Adds one to a counter of the server day of `uid` (the caller, or 0 for the whole server).
void todayCountAdd(Call& call, std::int64_t uid, std::int64_t kind);

}  // namespace backend
