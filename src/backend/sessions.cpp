/*
 * Opens, ends and looks up the sessions that tie a cookie to a player. The table holds only the
 * SHA-256 of a token, so each lookup hashes what the cookie brings and searches for that. A row
 * whose `moved` is null is live; one with a time there belongs to a device the account has left,
 * and the two lookups divide the rows between them on that column.
 */
#include "backend/sessions.h"

#include <fmt/format.h>

#include "backend/secrets.h"
#include "backend/server.h"

namespace backend {

namespace {

constexpr int sessionsKept = 8;
constexpr const char* lifetime = "-30 days";  // as SQLite's date functions write it
// The same span as `lifetime`, for the cookie: change both together. Neither lookup renews
// `created`, so a session ends 30 days after it was opened, however much it is used.
constexpr int lifetimeSeconds = 30 * 24 * 60 * 60;

// The value of the session cookie in a Cookie header: "a=1; boutique_session=...; b=2".
std::string_view tokenIn(std::string_view header) {
  while (!header.empty()) {
    const std::size_t end = header.find(';');
    std::string_view pair = header.substr(0, end);
    while (pair.starts_with(' ')) pair.remove_prefix(1);
    // The '=' must follow at once, so a cookie whose name merely begins the same way is passed
    // over. The first match wins, even when its value is empty.
    if (pair.starts_with(sessionCookie) && pair.substr(sessionCookie.size()).starts_with('='))
      return pair.substr(sessionCookie.size() + 1);
    if (end == std::string_view::npos) break;
    header.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace

std::string openSession(Database& db, std::int64_t uid, const std::string& now,
                        const std::optional<std::string>& moved) {
  // Times are compared as text, which works because `now` has the layout that datetime() returns.
  // At 2024-03-31 12:00:00, rows from before 2024-03-01 12:00:00 go.
  auto& expire =
      db.statement(fmt::format("DELETE FROM sessions WHERE created < datetime(?, '{}')", lifetime));
  expire.bind(1, now);
  expire.exec();

  const std::string token = newSessionToken();
  auto& insert = db.statement("INSERT INTO sessions(token, uid, created, moved) VALUES(?, ?, ?, ?)");
  bindBytes(insert, 1, sha256(token));
  insert.bind(2, uid);
  insert.bind(3, now);
  if (moved)
    insert.bind(4, *moved);
  else
    insert.bind(4);
  insert.exec();

  // The live ones and the moved ones are kept apart: a device moved away from never pushes out the
  // device the account is on.
  auto& trim = db.statement(
      "DELETE FROM sessions WHERE uid = ?1 AND (moved IS NULL) = ?2 AND rowid NOT IN"
      " (SELECT rowid FROM sessions WHERE uid = ?1 AND (moved IS NULL) = ?2 ORDER BY rowid DESC LIMIT ?3)");
  trim.bind(1, uid);
  // Matches what (moved IS NULL) yields, 1 for a live row. The new row is already in, so it counts
  // among the eight kept and a ninth pushes out the lowest rowid.
  trim.bind(2, moved ? 0 : 1);
  trim.bind(3, sessionsKept);
  trim.exec();
  return token;
}

// Marks the rows instead of deleting them, so that movedSessionPlayer can still find them. Those
// already marked keep the time of their own move.
void endSessions(Database& db, std::int64_t uid, const std::string& now) {
  auto& end = db.statement("UPDATE sessions SET moved = ? WHERE uid = ? AND moved IS NULL");
  end.bind(1, now);
  end.bind(2, uid);
  end.exec();
}

std::optional<std::int64_t> sessionPlayer(Database& db, std::string_view cookieHeader,
                                          const std::string& now) {
  const std::string_view token = tokenIn(cookieHeader);
  // A token from newSessionToken has 64 characters; anything over 128 is turned away before it is
  // hashed.
  if (token.empty() || token.size() > 128) return std::nullopt;
  auto& find = db.statement(fmt::format(
      "SELECT uid FROM sessions WHERE token = ? AND created >= datetime(?, '{}') AND moved IS NULL",
      lifetime));
  bindBytes(find, 1, sha256(token));
  find.bind(2, now);
  if (!find.executeStep()) return std::nullopt;
  return find.getColumn(0).getInt64();
}

std::optional<std::int64_t> movedSessionPlayer(Database& db, std::string_view cookieHeader,
                                               const std::string& now, std::int64_t days) {
  const std::string_view token = tokenIn(cookieHeader);
  if (token.empty() || token.size() > 128) return std::nullopt;
  // Both limits must hold: with `days` at 7, the row was opened within 30 days and moved within
  // the last 7.
  auto& find = db.statement(fmt::format(
      "SELECT uid FROM sessions WHERE token = ?1 AND created >= datetime(?2, '{}') AND moved IS NOT NULL AND"
      " moved >= datetime(?2, '-' || ?3 || ' days')",
      lifetime));
  bindBytes(find, 1, sha256(token));
  find.bind(2, now);
  find.bind(3, days);
  if (!find.executeStep()) return std::nullopt;
  return find.getColumn(0).getInt64();
}

std::string sessionSetCookie(const std::string& token) {
  return fmt::format("{}={}; Path=/; Max-Age={}; HttpOnly; SameSite=Strict", sessionCookie, token,
                     lifetimeSeconds);
}

}  // namespace backend
