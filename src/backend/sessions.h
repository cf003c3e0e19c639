// Player sessions: the key check, the transfer and the account creation hand the caller a random token in a
// cookie, and every call for a player must bring that player's token back. Only the token's hash is stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/database.h"

namespace backend {

// A new session for the player, made at `now`; the token to put in the cookie. Sessions older than a month
// are dropped, and a player keeps only the latest few.
std::string openSession(Database& db, std::int64_t uid, const std::string& now);
// Every session of the player ends: the account has moved to another device.
void endSessions(Database& db, std::int64_t uid);
// The player whose live session the Cookie header names, if any.
std::optional<std::int64_t> sessionPlayer(Database& db, std::string_view cookieHeader,
                                          const std::string& now);
// The Set-Cookie value that hands over `token`.
std::string sessionSetCookie(const std::string& token);

}  // namespace backend
