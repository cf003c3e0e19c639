// The rankings kept between calls. A small one is read in full with every call; a large one is shown as it
// was last read and read again every few seconds on a connection of its own, so that no call waits for it.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace backend {

inline constexpr int rankingCount = 7;

struct Ranking {
  struct Row {
    std::int64_t place, value;
    std::string name;
  };
  std::vector<Row> first;                                     // the rows shown
  std::vector<std::pair<std::int64_t, std::int64_t>> places;  // (uid, place) of every player, by uid
};

// The statement that reads ranking `measure`: every player's boutique, best first.
std::string rankingQuery(int measure);
// Every player's place in ranking `measure`, read with its statement `rows`.
Ranking readRanking(SQLite::Statement& rows, int measure);

// A ranking asked for many times a second is shown as it was read within the last second, however few its
// players; a quieter one is read afresh with every call, so that a player sees its own change at once.
inline constexpr int busyAsks = 10;

class RankingBoards {
 public:
  explicit RankingBoards(std::filesystem::path file) : file_(std::move(file)) {}
  ~RankingBoards();
  RankingBoards(const RankingBoards&) = delete;
  RankingBoards& operator=(const RankingBoards&) = delete;

  // The ranking as read a moment ago, or null when it is to be read now; `at` is the call's time in seconds
  // on the server's steady count.
  std::shared_ptr<const Ranking> kept(int measure, double at);
  // A ranking a call has just read; a large one is kept, and from now on read again in the background.
  void keep(int measure, std::shared_ptr<const Ranking> ranking, double at);

 private:
  using Clock = std::chrono::steady_clock;
  struct Board {
    std::shared_ptr<const Ranking> ranking;
    Clock::time_point read, asked;
    bool large = false;  // read again in the background
    double readAt = 0;   // when a call read it, on the server's count
    double since = 0;    // the second in which `asks` are counted
    int asks = 0;
  };
  void readAgain();

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::array<Board, rankingCount> boards_;
  bool stopping_ = false;
  std::thread reader_;
};

}  // namespace backend
