#include "backend/kept.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "backend/deliveries.h"

namespace backend {

namespace {

// The owner's (?1) ?2 oldest boards: a board's kind follows from its owner (0 the shared overseas board, a
// player their own express board).
const std::string oldestBoards =
    "SELECT did FROM delivery_boards WHERE kind = (CASE WHEN ?1 = 0 THEN 1 ELSE 2 END)"
    " AND uid = ?1 ORDER BY did LIMIT ?2";

// The rows of a table that a rule still reads to grant or refuse, which no trim removes: of the owner, of
// the currency call `endpoint` (the ledger). Each rule reads a few of them, so that they stay bounded too.
using Held = std::vector<std::int64_t> (*)(Call& call, std::int64_t owner, std::string_view endpoint);

// The owner's (?1) ?2 oldest ledger rows of the call ?3 but those ?4 holds.
const std::string oldestLedgerRows =
    "SELECT rowid FROM ledger WHERE uid = ?1 AND call = ?3 AND rowid NOT IN (SELECT value FROM json_each(?4))"
    " ORDER BY rowid LIMIT ?2";

struct KeptTable {
  Kept table;
  std::int64_t Limits::*most;
  std::string count;  // the owner's (?1) rows; of the ledger, of the call ?3
  // Deleting the owner's ?2 oldest rows, and first what hangs on them; with `held`, the oldest but the rows
  // whose rowids ?4 lists (a JSON array).
  std::vector<std::string> trim;
  Held held = nullptr;
};

const std::array<KeptTable, 10> keptTables = {{
    // A brooch spend that may still pay a delivery board's skip stays; one that paid a skip is remembered
    // only as long as the spend itself.
    {Kept::Ledger,
     &Limits::ledgerRowsPerCall,
     "SELECT COUNT(*) FROM ledger WHERE uid = ?1 AND call = ?3",
     {"DELETE FROM delivery_skips WHERE spend IN (" + oldestLedgerRows + ")",
      "DELETE FROM ledger WHERE rowid IN (" + oldestLedgerRows + ")"},
     spendsThatMayPaySkips},
    {Kept::Quests,
     &Limits::rowsPerAccount,
     "SELECT COUNT(*) FROM quests WHERE uid = ?1",
     {"DELETE FROM quests WHERE sn IN (SELECT sn FROM quests WHERE uid = ?1 ORDER BY sn LIMIT ?2)"}},
    {Kept::MailTaken,
     &Limits::rowsPerAccount,
     "SELECT COUNT(*) FROM mail_taken WHERE uid = ?1",
     {"DELETE FROM mail_taken WHERE sn IN (SELECT sn FROM mail_taken WHERE uid = ?1 ORDER BY sn LIMIT ?2)"}},
    {Kept::Pickups,
     &Limits::rowsPerAccount,
     "SELECT COUNT(*) FROM pickups WHERE visitor = ?1",
     {"DELETE FROM pickups WHERE visitor = ?1 AND (day, owner) IN"
      " (SELECT day, owner FROM pickups WHERE visitor = ?1 ORDER BY day, owner LIMIT ?2)"}},
    {Kept::VisitLog,
     &Limits::rowsPerAccount,
     "SELECT COUNT(*) FROM visit_log WHERE visitor = ?1",
     {"DELETE FROM visit_log WHERE visitor = ?1 AND (day, owner) IN"
      " (SELECT day, owner FROM visit_log WHERE visitor = ?1 ORDER BY day, owner LIMIT ?2)"}},
    {Kept::Daily,
     &Limits::rowsPerAccount,
     "SELECT COUNT(*) FROM daily WHERE uid = ?1",
     {"DELETE FROM daily WHERE uid = ?1 AND (day, kind) IN"
      " (SELECT day, kind FROM daily WHERE uid = ?1 ORDER BY day, kind LIMIT ?2)"}},
    {Kept::Keywords,
     &Limits::rowsPerAccount,
     "SELECT COUNT(*) FROM keyword_uses WHERE uid = ?1",
     {"DELETE FROM keyword_uses WHERE uid = ?1 AND day IN"
      " (SELECT day FROM keyword_uses WHERE uid = ?1 ORDER BY day LIMIT ?2)"}},
    {Kept::Adverts,
     &Limits::rowsPerAccount,
     "SELECT COUNT(*) FROM adverts WHERE uid = ?1",
     {"DELETE FROM adverts WHERE rowid IN"
      " (SELECT rowid FROM adverts INDEXED BY adverts_by_player WHERE uid = ?1 ORDER BY rowid LIMIT ?2)"}},
    {Kept::Boards,
     &Limits::rowsPerAccount,
     "SELECT COUNT(*) FROM delivery_boards WHERE kind = (CASE WHEN ?1 = 0 THEN 1 ELSE 2 END) AND uid = ?1",
     {"DELETE FROM delivery_units WHERE sid IN (SELECT sid FROM delivery_orders WHERE did IN (" +
          oldestBoards + "))",
      "DELETE FROM delivery_orders WHERE did IN (" + oldestBoards + ")",
      "DELETE FROM delivery_done WHERE did IN (" + oldestBoards + ")",
      "DELETE FROM delivery_boards WHERE did IN (" + oldestBoards + ")"}},
    {Kept::Mail,
     &Limits::rowsPerAccount,
     // Only the gifts: a mail the operator posted stays until it is taken.
     "SELECT COUNT(*) FROM mail WHERE uid = ?1 AND typ = 100",
     {"DELETE FROM mail WHERE sn IN (SELECT sn FROM mail WHERE uid = ?1 AND typ = 100 ORDER BY sn LIMIT "
      "?2)"}},
}};

// The players whose rows are reckoned in memory at once: past that, all are counted afresh as they come.
constexpr std::size_t reckonedMost = 100'000;

SQLite::Statement& bound(Database& db, const std::string& sql, std::int64_t owner, std::int64_t rows,
                         std::string_view endpoint, const std::string& held = "[]") {
  auto& statement = db.statement(sql);
  statement.bind(1, owner);
  if (statement.getBindParameterCount() >= 2) statement.bind(2, rows);
  if (statement.getBindParameterCount() >= 3) statement.bind(3, std::string(endpoint));
  if (statement.getBindParameterCount() >= 4) statement.bind(4, held);
  return statement;
}

}  // namespace

void keptRowAdded(Call& call, Kept table, std::int64_t owner, std::string_view endpoint) {
  const KeptTable& kept = keptTables[static_cast<std::size_t>(table)];
  const std::int64_t most = call.settings.limits.*kept.most;
  auto& reckoned = call.db.keptRows();
  const std::string key = fmt::format("{} {} {}", static_cast<int>(table), owner, endpoint);
  auto at = reckoned.find(key);
  // The rows the player may have: those counted last and every one added since (a call undone after its
  // row was counted only makes the next count come sooner).
  if (at != reckoned.end() && ++at->second <= most) return;
  const bool first = at == reckoned.end();
  if (first) {
    if (reckoned.size() >= reckonedMost) reckoned.clear();
    at = reckoned.emplace(key, 0).first;
  }
  auto& count = bound(call.db, kept.count, owner, 0, endpoint);
  count.executeStep();
  const std::int64_t rows = count.getColumn(0).getInt64();
  count.reset();
  // Past the bound the oldest go, with a few more, so that the next count comes only after so many rows;
  // the rows a player keeps stay between the bound less that batch and the bound. A first count down to the
  // bound only.
  const std::int64_t batch = std::clamp<std::int64_t>(most / 16, 1, 64);
  const std::int64_t dropped = rows <= most ? 0 : rows - most + (first ? 0 : batch - 1);
  if (dropped > 0) {
    const std::string held =
        kept.held ? fmt::format("[{}]", fmt::join(kept.held(call, owner, endpoint), ",")) : "[]";
    for (const std::string& sql : kept.trim) bound(call.db, sql, owner, dropped, endpoint, held).exec();
  }
  at->second = rows - dropped;
  call.db.keptChanged().push_back(key);
}

std::size_t keptMark(Database& db) {
  return db.keptChanged().size();
}

void keptUndone(Database& db, std::size_t mark) {
  auto& changed = db.keptChanged();
  for (std::size_t k = mark; k < changed.size(); ++k) db.keptRows().erase(changed[k]);
  changed.resize(std::min(mark, changed.size()));
}

void keptCommitted(Database& db) {
  db.keptChanged().clear();
}

}  // namespace backend
