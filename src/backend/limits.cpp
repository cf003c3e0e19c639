/*
 * Keeps the counts and paces of callers in memory and turns a call into the key it is counted
 * under. `reached` only asks and `counted` only adds, both through `whoOf`, so they meet in the
 * same window. Both stores pair a map by caller with a set ordered by time, and the two must
 * change together for eviction to find the right entry. `Rates` locks its own mutex, while `Tally`
 * takes no lock.
 */
#include "backend/limits.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace backend {

// A window that closes exactly at `now` already counts as closed; it stays stored until a later
// `add` drops it.
std::int64_t Tally::count(const std::string& who, std::int64_t now) const {
  auto it = windows_.find(who);
  return it == windows_.end() || it->second.closes <= now ? 0 : it->second.count;
}

void Tally::add(const std::string& who, std::int64_t now, std::int64_t seconds) {
  // Windows that have closed go first; then, when the store is full, those closing soonest.
  while (!byClose_.empty() &&
         (byClose_.begin()->first <= now || (windows_.size() >= most_ && !windows_.contains(who)))) {
    windows_.erase(byClose_.begin()->second);
    byClose_.erase(byClose_.begin());
  }
  auto it = windows_.find(who);
  if (it != windows_.end()) {
    // The closing time stays put, so `byClose_` needs no change: a window opened at 100 for 60
    // seconds closes at 160 however many events follow.
    ++it->second.count;
    return;
  }
  windows_.emplace(who, Window{now + seconds, 1});
  byClose_.emplace(now + seconds, who);
}

// At 5 calls a second a new bucket holds 10, so ten calls at once pass and the eleventh waits a
// fifth of a second.
bool Rates::take(const std::string& who, std::int64_t perSecond, double now) {
  const double rate = static_cast<double>(perSecond), most = rate * rateBurstSeconds;
  std::lock_guard lock(mutex_);
  // Buckets full again go first; then, when the store is full, those that fill soonest.
  while (!byFull_.empty() &&
         (byFull_.begin()->first <= now || (buckets_.size() >= most_ && !buckets_.contains(who)))) {
    buckets_.erase(byFull_.begin()->second);
    byFull_.erase(byFull_.begin());
  }
  auto it = buckets_.find(who);
  if (it == buckets_.end()) it = buckets_.emplace(who, Bucket{most, now, now}).first;
  Bucket& bucket = it->second;
  // A clock set back fills nothing; a setting lowered meanwhile holds the bucket at its new size.
  bucket.calls = std::min(most, bucket.calls + std::max(0.0, now - bucket.at) * rate);
  bucket.at = std::max(bucket.at, now);
  if (bucket.calls < 1) return false;
  // The set is keyed by the old `fullAt`, so this entry must go before that changes; a new bucket
  // has none to erase.
  byFull_.erase({bucket.fullAt, who});
  bucket.calls -= 1;
  bucket.fullAt = bucket.at + (most - bucket.calls) / rate;
  byFull_.emplace(bucket.fullAt, who);
  return true;
}

std::size_t Rates::size() {
  std::lock_guard lock(mutex_);
  return buckets_.size();
}

// An IPv6 caller is counted with its /64, the network that one host is usually given whole.
std::string callerOf(std::string_view peer) {
  in6_addr v6{};
  const std::string text(peer);
  if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return text;
  std::fill(v6.s6_addr + 8, v6.s6_addr + 16, 0);
  char network[INET6_ADDRSTRLEN] = {};
  inet_ntop(AF_INET6, &v6, network, sizeof network);
  return std::string(network) + "/64";
}

namespace {

// An empty result means there is nobody to count, and both callers then skip the limit.
std::string whoOf(const Call& call, const Limit& limit) {
  std::string who(limit.what);
  if (limit.by == By::Address) {
    if (call.peer.empty()) return {};
    who += " address ";
    who += callerOf(call.peer);
  } else {
    if (call.uid == 0) return {};
    who += " account " + std::to_string(call.uid);
  }
  return who;
}

}  // namespace

bool reached(Call& call, const Limit& limit) {
  const std::string who = whoOf(call, limit);
  return !who.empty() && call.db.tally().count(who, clockSeconds(call.now)) >= limit.most;
}

void counted(Call& call, const Limit& limit) {
  const std::string who = whoOf(call, limit);
  if (!who.empty()) call.db.tally().add(who, clockSeconds(call.now), limit.seconds);
}

// Fields sit at fixed positions and no time zone is applied: "1970-01-02 00:01:05" gives 86400 +
// 65 = 86465.
std::int64_t clockSeconds(std::string_view now) {
  const auto field = [&](std::size_t at, std::size_t length) {
    int value = 0;
    if (now.size() < at + length) return 0;
    std::from_chars(now.data() + at, now.data() + at + length, value);
    return value;
  };
  using namespace std::chrono;
  const year_month_day date{year{field(0, 4)}, month{static_cast<unsigned>(field(5, 2))},
                            day{static_cast<unsigned>(field(8, 2))}};
  if (!date.ok()) return 0;
  return duration_cast<seconds>(sys_days(date).time_since_epoch()).count() + field(11, 2) * 3600 +
         field(14, 2) * 60 + field(17, 2);
}

}  // namespace backend
