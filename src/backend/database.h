// The server's SQLite database: opened in WAL mode with full syncing, its tables made when missing, and every
// statement prepared once and reused.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace backend {

class Database {
 public:
  explicit Database(const std::filesystem::path& file);

  // The statement for `sql`, prepared on first use, reset and unbound for this one.
  SQLite::Statement& statement(const std::string& sql);
  // Resets every statement, so that none keeps a read of the database open between calls (another
  // connection's write would otherwise make this one's next write fail as locked).
  void settle();
  SQLite::Database& handle() { return db_; }
  // Random bytes made with the database, mixed into every stored player id.
  const std::string& salt() const { return salt_; }

 private:
  SQLite::Database db_;
  std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
  std::string salt_;
};

// Binds raw bytes (a hash, a salt) as a blob.
void bindBytes(SQLite::Statement& statement, int index, const std::string& bytes);

}  // namespace backend
