// The log's lines of refusals (calls past their rate, connections past a limit, requests refused for their
// framing or size): at most one a caller in each interval, which says how many of its refusals went unwritten
// since its last line, so that a caller refused again and again costs the disk next to nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "backend/server.h"

namespace backend {

class RefusalLog {
 public:
  // `most` callers are remembered at once; past it, the one told the longest ago goes (with its line of what
  // went unwritten).
  RefusalLog(Log log, double intervalSeconds, std::size_t most = 100'000)
      : log_(std::move(log)), interval_(intervalSeconds), most_(most) {}
  // Writes what the count of the caller's unwritten refusals still owes.
  ~RefusalLog();
  RefusalLog(const RefusalLog&) = delete;
  RefusalLog& operator=(const RefusalLog&) = delete;

  // One refusal of `caller` (an address, or who calls in-process) at `now` (in seconds on a steady count).
  void refused(std::string_view caller, std::string_view what, double now);

 private:
  struct Told {
    double at;  // when its last line was written
    std::int64_t unwritten = 0;
  };
  void write(const std::string& caller, std::string_view what, std::int64_t unwritten);
  // The caller's count goes, with a line when it holds refusals unwritten. The mutex is held.
  void drop(std::map<std::string, Told, std::less<>>::iterator it);

  Log log_;
  double interval_;
  std::size_t most_;
  std::mutex mutex_;
  std::map<std::string, Told, std::less<>> told_;
  std::set<std::pair<double, std::string>> byTime_;
};

}  // namespace backend
