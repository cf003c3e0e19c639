#include "backend/database.h"

#include <fmt/format.h>

#include <utility>

#include "backend/limits.h"
#include "backend/names.h"
#include "backend/neighbours.h"
#include "backend/rankings.h"
#include "backend/secrets.h"

namespace backend {

namespace {

constexpr const char* schema[] = {
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value BLOB NOT NULL)",
    // `player` is the salted hash of the game-services id; the transfer key is handed back by the load.
    // `folded` and `looks` are the name's keys (`nameKey` and `nameLookKey`, names.h), made again on every
    // open.
    "CREATE TABLE IF NOT EXISTS accounts(uid INTEGER PRIMARY KEY AUTOINCREMENT, player BLOB NOT NULL UNIQUE,"
    " name TEXT NOT NULL UNIQUE, transfer_key TEXT NOT NULL UNIQUE, created TEXT NOT NULL, folded TEXT,"
    " looks TEXT)",
    "CREATE TABLE IF NOT EXISTS record(uid INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY(uid, key)) WITHOUT ROWID",
    // `token` is the hash of the cookie's value.
    "CREATE TABLE IF NOT EXISTS sessions(token BLOB PRIMARY KEY, uid INTEGER NOT NULL, created TEXT NOT "
    "NULL)",
    "CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(uid)",
    // Sessions past their lifetime are found without reading every session.
    "CREATE INDEX IF NOT EXISTS sessions_by_age ON sessions(created)",
    // The game-services ids that boutiques have moved away from (hashed as `player`), with when, so that
    // such a device may still bring what it owed before the move for a while (sessions.h).
    "CREATE TABLE IF NOT EXISTS moves(player BLOB PRIMARY KEY, uid INTEGER NOT NULL, at TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS moves_by_age ON moves(at)",
    "CREATE TABLE IF NOT EXISTS daily(uid INTEGER NOT NULL, day TEXT NOT NULL, kind INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY(uid, day, kind)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS ledger(uid INTEGER NOT NULL, at TEXT NOT NULL, call TEXT NOT NULL,"
    " amount INTEGER NOT NULL, total INTEGER NOT NULL, reason TEXT NOT NULL)",
    // A player's changes of one currency in the order written, for the skip of a delivery board's cool-down.
    "CREATE INDEX IF NOT EXISTS ledger_by_player ON ledger(uid, call)",
    "CREATE TABLE IF NOT EXISTS standing(uid INTEGER PRIMARY KEY, type4_held INTEGER NOT NULL DEFAULT 0,"
    " type6_held INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS mail(sn INTEGER PRIMARY KEY AUTOINCREMENT, uid INTEGER NOT NULL,"
    " typ INTEGER NOT NULL, subtyp INTEGER NOT NULL, reward INTEGER NOT NULL, title TEXT NOT NULL,"
    " created TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS mail_by_player ON mail(uid)",
    "CREATE TABLE IF NOT EXISTS adverts(uid INTEGER NOT NULL, info TEXT NOT NULL, enddate TEXT NOT NULL)",
    // The board shows the adverts still running, found without reading the ones that ended.
    "CREATE INDEX IF NOT EXISTS adverts_by_end ON adverts(enddate)",
    "CREATE INDEX IF NOT EXISTS adverts_by_player ON adverts(uid)",
    // Delivery boards (deliveries.cpp): kind 1 overseas, shared (uid 0), kind 2 express, the player's own.
    // `cool_end` is "" while the board is open, then the end of its cool-down. One row a unit delivered;
    // `mailed` once its gift mail went out.
    "CREATE TABLE IF NOT EXISTS delivery_boards(did INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL,"
    " uid INTEGER NOT NULL, created TEXT NOT NULL, cool_end TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS delivery_boards_by_owner ON delivery_boards(kind, uid, did)",
    "CREATE TABLE IF NOT EXISTS delivery_orders(sid INTEGER PRIMARY KEY AUTOINCREMENT, did INTEGER NOT NULL,"
    " slot INTEGER NOT NULL, typ INTEGER NOT NULL, num INTEGER NOT NULL, cnt INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS delivery_orders_by_board ON delivery_orders(did)",
    "CREATE TABLE IF NOT EXISTS delivery_units(sid INTEGER NOT NULL, uid INTEGER NOT NULL, at TEXT NOT NULL,"
    " mailed INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS delivery_units_by_order ON delivery_units(sid)",
    "CREATE INDEX IF NOT EXISTS delivery_units_by_player ON delivery_units(uid, mailed)",
    // The last ledger row written when a board's done save was made: the spends after it may pay a skip of
    // its cool-down. The brooch spends (ledger rows) that paid a skip, each good for one.
    "CREATE TABLE IF NOT EXISTS delivery_done(did INTEGER PRIMARY KEY, ledger INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS delivery_skips(spend INTEGER PRIMARY KEY, at TEXT NOT NULL)",
    // Mails taken out of the mailbox: a delete sent again after its answer was lost still finds its mail.
    "CREATE TABLE IF NOT EXISTS mail_taken(sn INTEGER PRIMARY KEY, uid INTEGER NOT NULL, at TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS mail_taken_by_player ON mail_taken(uid)",
    // Coupons redeemed (`code` as the settings spell it) and the days a player gave the day's keyword.
    "CREATE TABLE IF NOT EXISTS coupon_uses(code TEXT NOT NULL, uid INTEGER NOT NULL, day TEXT NOT NULL,"
    " at TEXT NOT NULL, note TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS coupon_uses_by_player ON coupon_uses(uid, code, day)",
    "CREATE TABLE IF NOT EXISTS keyword_uses(uid INTEGER NOT NULL, day TEXT NOT NULL, at TEXT NOT NULL,"
    " PRIMARY KEY(uid, day)) WITHOUT ROWID",
    // Visits (visits.cpp, neighbours.cpp): the boutiques without an account; each visitor's pick-ups of a
    // server day by boutique; the visits logged, one a visitor, boutique and day; each visitor's draws of a
    // boutique to visit and the one drawn last.
    "CREATE TABLE IF NOT EXISTS neighbours(uid INTEGER PRIMARY KEY, folded TEXT, looks TEXT)",
    "CREATE TABLE IF NOT EXISTS pickups(visitor INTEGER NOT NULL, day TEXT NOT NULL, owner INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY(visitor, day, owner)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS visit_log(visitor INTEGER NOT NULL, day TEXT NOT NULL,"
    " owner INTEGER NOT NULL, PRIMARY KEY(visitor, day, owner)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS visit_draws(uid INTEGER PRIMARY KEY, draws INTEGER NOT NULL,"
    " last INTEGER NOT NULL)",
    // Quests (quests.cpp): every quest a player registered, by its serial; `ended` once completed or given
    // up. The active one is also in the player's record, which the load returns.
    "CREATE TABLE IF NOT EXISTS quests(sn INTEGER PRIMARY KEY AUTOINCREMENT, uid INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, created TEXT NOT NULL, ended INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS quests_by_player ON quests(uid)",
    // The replies to the requests that carry an id, by account, endpoint and id (replies.cpp).
    "CREATE TABLE IF NOT EXISTS request_replies(uid INTEGER NOT NULL, call TEXT NOT NULL, rq TEXT NOT NULL,"
    " at TEXT NOT NULL, reply TEXT NOT NULL, PRIMARY KEY(uid, call, rq))",
    "CREATE INDEX IF NOT EXISTS request_replies_by_age ON request_replies(at)",
};

// Columns added since the first databases were made: added when an older one opens.
struct AddedColumn {
  const char* table;
  const char* column;
  const char* declaration;
};
const AddedColumn addedColumns[] = {
    {"accounts", "folded", "TEXT"},
    {"neighbours", "folded", "TEXT"},
    {"accounts", "looks", "TEXT"},
    {"neighbours", "looks", "TEXT"},
    // When a move ended the session (NULL while it lives): such a session brings only owed grants.
    {"sessions", "moved", "TEXT"},
};

// The indexes of the name keys. A boutique's name key is found by its index though two boutiques may share
// it: names that an older server let two boutiques take keep their holders, and no one else may take them.
// The indexes of `folded` were unique once, and keep their names so that a server of that time, which
// makes them where they are missing, opens the database too.
struct KeyIndex {
  const char* table;
  const char* name;
  const char* column;
};
constexpr KeyIndex keyIndexes[] = {{"accounts", "accounts_by_folded", "folded"},
                                   {"neighbours", "neighbours_by_folded", "folded"},
                                   {"accounts", "accounts_by_looks", "looks"},
                                   {"neighbours", "neighbours_by_looks", "looks"}};

// Every name's key made again by today's rule, where a row lacks it or holds one that another version of
// the rule made (or a rename by a server that kept the old key): `read` gives uid, name and both keys.
void foldNames(Database& db, SQLite::Statement& read, const std::string& table) {
  struct Keys {
    std::int64_t uid;
    std::string folded, looks;
  };
  const auto holds = [&](int column, const std::string& key) {
    const SQLite::Column held = read.getColumn(column);
    return !held.isNull() && held.getString() == key;
  };
  std::vector<Keys> changed;
  while (read.executeStep()) {
    const std::string name = read.getColumn(1).getString();
    Keys keys{read.getColumn(0).getInt64(), nameKey(name), nameLookKey(name)};
    if (!holds(2, keys.folded) || !holds(3, keys.looks)) changed.push_back(std::move(keys));
  }
  read.reset();
  auto& write = db.statement("UPDATE " + table + " SET folded = ?, looks = ? WHERE uid = ?");
  for (const Keys& keys : changed) {
    write.reset();
    write.bind(1, keys.folded);
    write.bind(2, keys.looks);
    write.bind(3, keys.uid);
    write.exec();
  }
}

void foldAllNames(Database& db) {
  foldNames(db, db.statement("SELECT uid, name, folded, looks FROM accounts ORDER BY uid"), "accounts");
  foldNames(db,
            db.statement("SELECT n.uid, r.value, n.folded, n.looks FROM neighbours n JOIN record r ON r.uid ="
                         " n.uid AND r.key = 'qmGameIdInfoString' ORDER BY n.uid"),
            "neighbours");
  auto& mark = db.statement("INSERT OR REPLACE INTO meta(key, value) VALUES('name_rule', ?)");
  mark.bind(1, std::to_string(nameKeyRule));
  mark.exec();
}

bool hasColumn(Database& db, const char* table, const char* column) {
  auto& find = db.statement("SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
  find.bind(1, table);
  find.bind(2, column);
  const bool found = find.executeStep();
  find.reset();  // no statement stays open over a change of the schema
  return found;
}

}  // namespace

Database::Database(const std::filesystem::path& file, StatementWatch watch)
    : db_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE), watch_(std::move(watch)) {
  // Players' records: readable by the server's owner only (SQLite gives its journal the same mode).
  std::error_code ec;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
  db_.exec("PRAGMA journal_mode=WAL");
  // A commit reaches the disk before the reply goes out, so an acknowledged save outlives a crash.
  db_.exec("PRAGMA synchronous=FULL");
  // The write-ahead log is copied into the database every 256 pages (1 MiB) and cut back to that size, so
  // that a busy server's log stays as small on disk as a quiet one's.
  db_.exec("PRAGMA wal_autocheckpoint=256");
  db_.exec("PRAGMA journal_size_limit=1048576");
  db_.setBusyTimeout(5000);

  SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
  for (const char* sql : schema) db_.exec(sql);
  for (const AddedColumn& added : addedColumns) {
    if (hasColumn(*this, added.table, added.column)) continue;
    db_.exec(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", added.table, added.column, added.declaration));
  }
  for (const KeyIndex& index : keyIndexes) {
    auto& unique = statement("SELECT 1 FROM pragma_index_list(?) WHERE name = ? AND \"unique\"");
    unique.bind(1, index.table);
    unique.bind(2, index.name);
    const bool once = unique.executeStep();
    unique.reset();
    if (once) db_.exec(fmt::format("DROP INDEX {}", index.name));
    db_.exec(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {}({})", index.name, index.table, index.column));
  }
  auto& read = statement("SELECT value FROM meta WHERE key = 'salt'");
  if (read.executeStep()) {
    salt_ = read.getColumn(0).getString();
  } else {
    salt_ = randomBytes(16);
    auto& write = statement("INSERT INTO meta(key, value) VALUES('salt', ?)");
    bindBytes(write, 1, salt_);
    write.exec();
  }
  seedNeighbours(*this);
  foldAllNames(*this);
  settle();
  transaction.commit();
  rankingBoards_ = std::make_unique<RankingBoards>(file);
  tally_ = std::make_unique<Tally>();
}

Database::Database(const std::filesystem::path& file, StatementWatch watch, Reader)
    : db_(file.string(), SQLite::OPEN_READONLY), watch_(std::move(watch)) {
  db_.setBusyTimeout(5000);
  auto& read = statement("SELECT value FROM meta WHERE key = 'salt'");
  if (read.executeStep()) salt_ = read.getColumn(0).getString();
  settle();
  rankingBoards_ = std::make_unique<RankingBoards>(file);
}

Database::~Database() = default;

void bindBytes(SQLite::Statement& statement, int index, const std::string& bytes) {
  statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
}

SQLite::Statement& Database::statement(const std::string& sql) {
  auto& slot = statements_[sql];
  if (!slot) {
    if (watch_) watch_(sql);
    slot = std::make_unique<SQLite::Statement>(db_, sql);
  } else {
    slot->reset();
    slot->clearBindings();
  }
  return *slot;
}

void Database::settle() {
  for (auto& [sql, statement] : statements_) statement->tryReset();
}

}  // namespace backend
