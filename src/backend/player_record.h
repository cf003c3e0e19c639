// The rows of one player's record in the database: one value a key, as the wire carries it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "backend/database.h"
#include "record/totals.h"

namespace backend {

// Gives a new account every stored key of the record table at its new-game value.
void createRecord(Database& db, std::int64_t uid);
// Every stored key of the player; a key the table gained after the account was made is missing here.
std::map<std::string, std::string, std::less<>> readRecord(Database& db, std::int64_t uid);
// The stored value, or the key's new-game value when it has none.
std::string readValue(Database& db, std::int64_t uid, std::string_view key);
// A stored number within its key's range (the bound on totals for a value beside the record): a value stored
// out of range before the range was kept reads as the nearest end of it, and one that is no number as 0.
std::int64_t readNumber(Database& db, std::int64_t uid, std::string_view key);
// The same reading of a stored text.
std::int64_t storedNumber(std::string_view text, record::Range range);
void writeValue(Database& db, std::int64_t uid, std::string_view key, const std::string& value);

}  // namespace backend
