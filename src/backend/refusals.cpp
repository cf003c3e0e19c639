/*
 * Writes a caller's first refusal at once, then only counts its further ones until the interval
 * has passed. Each caller remembered stands in both told_, searched by name, and byTime_, ordered
 * by its last line. The two must change together.
 */
#include "backend/refusals.h"

#include <fmt/format.h>

namespace backend {

RefusalLog::~RefusalLog() {
  while (!told_.empty()) drop(told_.begin());
}

void RefusalLog::write(const std::string& caller, std::string_view what, std::int64_t unwritten) {
  if (!log_) return;
  std::string line = fmt::format("refused {}", caller);
  if (!what.empty()) line += fmt::format(": {}", what);
  if (unwritten > 0)
    line += fmt::format("{} {} more of its refusals not written in the {:g} s after its last line",
                        what.empty() ? ":" : ";", unwritten, interval_);
  log_(line);
}

void RefusalLog::drop(std::map<std::string, Told, std::less<>>::iterator it) {
  if (it->second.unwritten > 0) write(it->first, {}, it->second.unwritten);
  // byTime_ goes first, since its key is built from the entry that the next line destroys.
  byTime_.erase({it->second.at, it->first});
  told_.erase(it);
}

void RefusalLog::refused(std::string_view caller, std::string_view what, double now) {
  std::lock_guard lock(mutex_);
  auto it = told_.find(caller);
  // With an interval of 60 and a line written at 100, refusals at 110 and 150 are counted; one at
  // 160 writes a line that reports 2.
  if (it != told_.end() && now < it->second.at + interval_) {
    ++it->second.unwritten;
    return;
  }
  std::int64_t unwritten = 0;
  if (it != told_.end()) {
    unwritten = it->second.unwritten;
    // Taken out before the sweep below, which would otherwise write the owed count as a line of
    // its own.
    byTime_.erase({it->second.at, it->first});
    told_.erase(it);
  }
  // Callers whose interval has passed are told what they owe and forgotten; so is the one told the longest
  // ago when the store is full.
  while (!byTime_.empty() && (byTime_.begin()->first + interval_ <= now || told_.size() >= most_))
    drop(told_.find(byTime_.begin()->second));
  std::string who(caller);
  write(who, what, unwritten);
  byTime_.emplace(now, who);
  told_.emplace(std::move(who), Told{now});
}

}  // namespace backend
