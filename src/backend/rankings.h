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

class RankingBoards {
 public:
  explicit RankingBoards(std::filesystem::path file) : file_(std::move(file)) {}
  ~RankingBoards();
  RankingBoards(const RankingBoards&) = delete;
  RankingBoards& operator=(const RankingBoards&) = delete;

  // The large ranking as read a moment ago, or null when it is to be read now.
  std::shared_ptr<const Ranking> kept(int measure);
  // A ranking a call has just read; a large one is kept, and from now on read again in the background.
  void keep(int measure, std::shared_ptr<const Ranking> ranking);

 private:
  using Clock = std::chrono::steady_clock;
  struct Board {
    std::shared_ptr<const Ranking> ranking;
    Clock::time_point read, asked;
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
