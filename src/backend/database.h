// The server's SQLite database: opened in WAL mode with full syncing, its tables made when missing, and every
// statement prepared once and reused.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace backend {

class RankingBoards;
class Tally;

// Told the text of each statement that a database prepares: the test of every statement's plan listens.
using StatementWatch = std::function<void(const std::string& sql)>;

class Database {
 public:
  // Opens `file`, making its tables or adding what an older one lacks.
  explicit Database(const std::filesystem::path& file, StatementWatch watch = {});
  // A second connection to a database the writer above has opened: it reads what has been committed and
  // writes nothing.
  struct Reader {};
  Database(const std::filesystem::path& file, StatementWatch watch, Reader);
  ~Database();

  // The statement for `sql`, prepared on first use, reset and unbound for this one.
  SQLite::Statement& statement(const std::string& sql);
  // Resets every statement, so that none keeps a read of the database open between calls (another
  // connection's write would otherwise make this one's next write fail as locked).
  void settle();
  SQLite::Database& handle() { return db_; }
  // Random bytes made with the database, mixed into every stored player id.
  const std::string& salt() const { return salt_; }

  // Every boutique's uid in ascending order, kept between calls by the visits, and the newest account in it.
  struct Boutiques {
    std::int64_t newestAccount = -1;
    std::vector<std::int64_t> uids;
  };
  Boutiques& boutiques() { return boutiques_; }

  // The rankings kept between calls (rankings.cpp).
  RankingBoards& rankingBoards() { return *rankingBoards_; }
  // The counts of the limits on callers, kept between calls in memory (limits.cpp).
  Tally& tally() { return *tally_; }
  // The most rows each player may have in each table of a bounded number a player, by the rows counted
  // last and those added since (kept.cpp).
  std::unordered_map<std::string, std::int64_t>& keptRows() { return keptRows_; }
  // The keys of `keptRows` changed since the shared transaction began, forgotten if it is undone.
  std::vector<std::string>& keptChanged() { return keptChanged_; }

 private:
  SQLite::Database db_;
  StatementWatch watch_;
  std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
  std::string salt_;
  Boutiques boutiques_;
  std::unique_ptr<RankingBoards> rankingBoards_;
  std::unique_ptr<Tally> tally_;
  std::unordered_map<std::string, std::int64_t> keptRows_;
  std::vector<std::string> keptChanged_;
};

// Binds raw bytes (a hash, a salt) as a blob.
void bindBytes(SQLite::Statement& statement, int index, const std::string& bytes);

}  // namespace backend
