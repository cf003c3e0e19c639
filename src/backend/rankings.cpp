// The seven rankings: every player's boutique by one measure, best first, boutiques that are level sharing a
// place. The reply lists the first 50 and the caller's own place. On a server of many players a ranking is
// shown as it stood a few seconds ago, and one asked for many times a second as it stood within a second.
#include "backend/rankings.h"

#include <algorithm>
#include <string>

#include "backend/handlers.h"
#include "record/record.h"

namespace backend {

namespace {

constexpr int shownRows = 50;
// From this many players on, a ranking is kept and read again every `readEvery` while it is asked for.
constexpr std::size_t manyPlayers = 2000;
constexpr auto readEvery = std::chrono::seconds(5);
// A kept ranking is shown up to this old (its reader may have failed); one not asked for this long is no
// longer read.
constexpr auto keptAtMost = std::chrono::seconds(30);
constexpr auto askedWithin = std::chrono::minutes(1);

// A ranking by a value of the record, with a second value that parts equal ones ("" for none).
struct RecordMeasure {
  const char* key;
  const char* tieKey;
};

// Ranking 0 best day's profit, 1 best day's takings, 2 theme costumes held (type 4), 3 era costumes held
// (type 6), 4 level (then experience), 5 shop points, 6 gold.
constexpr RecordMeasure recordMeasures[] = {
    {"topSalesNum", ""},    {"topSalesAmountNum", ""}, {"", ""}, {"", ""}, {"qGameLevelNum", "qmGameExpNum"},
    {"qmShopPointNum", ""}, {"qmGoldNum", ""},
};
constexpr const char* heldColumns[] = {"", "", "type4_held", "type6_held"};

// The neighbours' boutiques, which no one plays, are not ranked.
constexpr const char* players = " WHERE a.uid NOT IN (SELECT uid FROM neighbours)";

// Every player's boutique with its `value` and `tie`, as the scored rows the rankings are made of.
std::string scored(int measure) {
  if (recordMeasures[measure].key[0] == '\0')
    return std::string("SELECT a.uid AS uid, a.name AS name, COALESCE(s.") + heldColumns[measure] +
           ", 0) AS value, 0 AS tie FROM accounts a LEFT JOIN standing s ON s.uid = a.uid" + players;
  return std::string(
             // A value stored out of its key's range, from before the range was kept, ranks as its nearest
             // end.
             "SELECT a.uid AS uid, a.name AS name,"
             " MIN(MAX(COALESCE(CAST(r.value AS INTEGER), CAST(?1 AS INTEGER)), ?4), ?5) AS value,"
             " COALESCE(CAST(t.value AS INTEGER), 0) AS tie FROM accounts a"
             " LEFT JOIN record r ON r.uid = a.uid AND r.key = ?2"
             " LEFT JOIN record t ON t.uid = a.uid AND t.key = ?3") +
         players;
}

std::string ranked(int measure) {
  return "WITH scored AS (" + scored(measure) +
         "), ranked AS (SELECT uid, name, value, RANK() OVER (ORDER BY value DESC, tie DESC) AS place"
         " FROM scored) ";
}

void bindMeasure(SQLite::Statement& statement, int measure) {
  const RecordMeasure& record = recordMeasures[measure];
  if (record.key[0] == '\0') return;
  statement.bind(1, record::newGameWire(*record::find(record.key)));
  statement.bind(2, record.key);
  statement.bind(3, record.tieKey);
  const record::Range range = record::find(record.key)->range;
  statement.bind(4, range.low);
  statement.bind(5, range.high);
}

}  // namespace

std::string rankingQuery(int measure) {
  return ranked(measure) + "SELECT uid, place, name, value FROM ranked ORDER BY place, uid";
}

Ranking readRanking(SQLite::Statement& rows, int measure) {
  bindMeasure(rows, measure);
  Ranking ranking;
  while (rows.executeStep()) {
    const std::int64_t place = rows.getColumn(1).getInt64();
    ranking.places.emplace_back(rows.getColumn(0).getInt64(), place);
    if (ranking.first.size() < shownRows)
      ranking.first.push_back({place, rows.getColumn(3).getInt64(), rows.getColumn(2).getString()});
  }
  std::sort(ranking.places.begin(), ranking.places.end());
  return ranking;
}

RankingBoards::~RankingBoards() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (reader_.joinable()) reader_.join();
}

std::shared_ptr<const Ranking> RankingBoards::kept(int measure, double at) {
  std::lock_guard lock(mutex_);
  Board& board = boards_[measure];
  board.asked = Clock::now();
  if (at - board.since >= 1 || at < board.since) board.since = at, board.asks = 0;
  ++board.asks;
  if (!board.ranking) return nullptr;
  if (board.large) return board.asked - board.read > keptAtMost ? nullptr : board.ranking;
  return board.asks > busyAsks && at - board.readAt < 1 && at >= board.readAt ? board.ranking : nullptr;
}

void RankingBoards::keep(int measure, std::shared_ptr<const Ranking> ranking, double at) {
  const bool large = ranking->places.size() >= manyPlayers;
  std::lock_guard lock(mutex_);
  Board& board = boards_[measure];
  board.ranking = std::move(ranking);
  board.read = board.asked = Clock::now();
  board.large = large;
  board.readAt = at;
  if (large && !reader_.joinable()) reader_ = std::thread([this] { readAgain(); });
}

// The reader: every ranking kept and still asked for is read again once it is `readEvery` old. It sees only
// what calls have committed.
void RankingBoards::readAgain() {
  try {
    SQLite::Database db(file_.string(), SQLite::OPEN_READONLY);
    db.setBusyTimeout(5000);
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      wake_.wait_for(lock, std::chrono::milliseconds(500));
      for (int measure = 0; measure < rankingCount && !stopping_; ++measure) {
        const Board& board = boards_[measure];
        const auto now = Clock::now();
        if (!board.large || now - board.read < readEvery || now - board.asked > askedWithin) continue;
        lock.unlock();
        SQLite::Statement rows(db, rankingQuery(measure));
        auto ranking = std::make_shared<const Ranking>(readRanking(rows, measure));
        lock.lock();
        boards_[measure].ranking = std::move(ranking);
        boards_[measure].read = now;
      }
    }
  } catch (const std::exception&) {
    // The kept rankings age past `keptAtMost`, and the calls read them themselves again.
  }
}

Reply rankings(Call& call) {
  const std::int64_t tp = call.fields.number("tp");
  if (tp < 0 || tp >= static_cast<std::int64_t>(std::size(recordMeasures))) return error("NotValueScope");
  const int measure = static_cast<int>(tp);
  RankingBoards& boards = call.db.rankingBoards();
  std::shared_ptr<const Ranking> board = boards.kept(measure, call.elapsed);
  if (!board) {
    board = std::make_shared<const Ranking>(readRanking(call.db.statement(rankingQuery(measure)), measure));
    boards.keep(measure, board, call.elapsed);
  }
  Json list = Json::array();
  for (const Ranking::Row& row : board->first)
    list.push_back({{"rank", row.place}, {"shopname", row.name}, {"value", row.value}});
  const auto mine = std::lower_bound(board->places.begin(), board->places.end(),
                                     std::pair<std::int64_t, std::int64_t>{call.uid, 0});
  Reply reply = ok();
  reply.body["myrank"] = mine != board->places.end() && mine->first == call.uid ? mine->second : 0;
  reply.body["rank"] = std::move(list);
  return reply;
}

}  // namespace backend
