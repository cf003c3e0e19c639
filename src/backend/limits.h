// The limits of the settings on what costs a caller nothing: new accounts from one address, wrong coupon
// codes and keywords, adverts from one address, and the pace of every call. Counts live in memory, each in a
// window that opens with the first event counted and closes a set time later; the store keeps at most a set
// number of windows, dropping those that close first, so that no flood of callers makes it grow without end.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "backend/call.h"

namespace backend {

class Tally {
 public:
  explicit Tally(std::size_t most = 100'000) : most_(most) {}
  // The count of `who` in its window open at `now` (in seconds), 0 when none is open.
  std::int64_t count(const std::string& who, std::int64_t now) const;
  // One more for `who`; a window that is closed opens again, for `seconds` from now.
  void add(const std::string& who, std::int64_t now, std::int64_t seconds);
  std::size_t size() const { return windows_.size(); }

 private:
  struct Window {
    std::int64_t closes;
    std::int64_t count;
  };
  std::size_t most_;
  std::map<std::string, Window, std::less<>> windows_;
  std::set<std::pair<std::int64_t, std::string>> byClose_;
};

// The calls' pace: a token bucket for each caller (an account or an address), filled at a set number a
// second and holding two seconds' worth, so that a burst as fast as the game's own passes and a flood is
// refused. A bucket that has filled up again is forgotten, as it is as good as a new one; the store keeps at
// most a set number, forgetting the fullest first. Safe to call from several threads.
class Rates {
 public:
  explicit Rates(std::size_t most = 100'000) : most_(most) {}
  // Takes one call from `who`'s bucket at `now` (in seconds, on a steady count); false when it is empty.
  bool take(const std::string& who, std::int64_t perSecond, double now);
  std::size_t size();

 private:
  struct Bucket {
    double calls;   // what the bucket holds
    double at;      // when it held that
    double fullAt;  // when it is full again
  };
  std::size_t most_;
  std::mutex mutex_;
  std::map<std::string, Bucket, std::less<>> buckets_;
  std::set<std::pair<double, std::string>> byFull_;
};

inline constexpr double rateBurstSeconds = 2;

// Whom a limit counts: the caller's address (never limited in-process, where there is none) or its account.
enum class By { Address, Account };

struct Limit {
  std::string_view what;  // what is counted, apart from every other limit's counts
  By by;
  std::int64_t most;  // the count at which further calls are refused until the window closes
  std::int64_t seconds;
};

// Whom an address stands for: an IPv4 address is one caller, and an IPv6 one is counted with its /64, the
// network that one host is usually given whole.
std::string callerOf(std::string_view peer);

// Whether the caller has reached the limit.
bool reached(Call& call, const Limit& limit);
// Counts one more for the caller.
void counted(Call& call, const Limit& limit);
// Seconds of a clock reading "YYYY-MM-DD hh:mm:ss" on one steady count; 0 for a reading it cannot read.
std::int64_t clockSeconds(std::string_view now);

}  // namespace backend
