/*
 * Keeps a player's values as text rows, one for each player and key, and turns them into numbers
 * on request. Writes are upserts that store the text as given, with no range check. The clamping
 * happens in the numeric read, which takes the stored text, or the new-game value where there is
 * no row, and fits it to the key's range.
 */
#include "backend/player_record.h"

#include <algorithm>

#include "backend/checks.h"
#include "record/record.h"

namespace backend {

// Each write replaces what is there, so a caller must run this before it sets values of its own,
// or they go back to the new-game ones.
void createRecord(Database& db, std::int64_t uid) {
  for (const record::Key& key : record::keys())
    if (key.source == record::Source::Record) writeValue(db, uid, key.name, record::newGameWire(key));
}

std::map<std::string, std::string, std::less<>> readRecord(Database& db, std::int64_t uid) {
  std::map<std::string, std::string, std::less<>> values;
  auto& read = db.statement("SELECT key, value FROM record WHERE uid = ?");
  read.bind(1, uid);
  while (read.executeStep()) values.emplace(read.getColumn(0).getString(), read.getColumn(1).getString());
  return values;
}

std::string readValue(Database& db, std::int64_t uid, std::string_view key) {
  auto& read = db.statement("SELECT value FROM record WHERE uid = ? AND key = ?");
  read.bind(1, uid);
  read.bind(2, std::string(key));
  if (read.executeStep()) return read.getColumn(0).getString();
  // A value the server keeps beside the record has no new-game value: none yet reads as "".
  const record::Key* known = record::find(key);
  return known ? record::newGameWire(*known) : std::string();
}

std::int64_t storedNumber(std::string_view text, record::Range range) {
  if (const auto number = parseNumber(text)) return range.clamp(*number);
  // More digits than a form may carry now: far past either end.
  const bool negative = text.starts_with('-');
  const std::string_view digits = negative ? text.substr(1) : text;
  // An empty text, a lone "-" or a stray character counts as zero, moved to the nearest end when
  // the range leaves zero out.
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return range.clamp(0);
  // Zeros alone are still zero, however many: without this line a long "-000…0" would read as
  // `range.low`.
  if (digits.find_first_not_of('0') == std::string_view::npos) return range.clamp(0);
  return negative ? range.low : range.high;
}

std::int64_t readNumber(Database& db, std::int64_t uid, std::string_view key) {
  const record::Key* known = record::find(key);
  return storedNumber(readValue(db, uid, key), known ? known->range : record::signedTotal);
}

void writeValue(Database& db, std::int64_t uid, std::string_view key, const std::string& value) {
  auto& write = db.statement(
      "INSERT INTO record(uid, key, value) VALUES(?, ?, ?)"
      " ON CONFLICT(uid, key) DO UPDATE SET value = excluded.value");
  write.bind(1, uid);
  write.bind(2, std::string(key));
  write.bind(3, value);
  write.exec();
}

}  // namespace backend
