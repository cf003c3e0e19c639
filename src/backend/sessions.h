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
// are dropped, and a player keeps only the latest few live ones. With `moved`, the session is of a device
// the account moved away from at that time (movedSessionPlayer).
std::string openSession(Database& db, std::int64_t uid, const std::string& now,
                        const std::optional<std::string>& moved = std::nullopt);
// Every session of the player ends: the account has moved to another device at `now`. The sessions are
// kept as moved ones, for the device's owed grants alone.
void endSessions(Database& db, std::int64_t uid, const std::string& now);
// The player whose live session the Cookie header names, if any.
std::optional<std::int64_t> sessionPlayer(Database& db, std::string_view cookieHeader,
                                          const std::string& now);
// The player whose session the Cookie header names, when a move ended it less than `days` ago: that device
// may still bring the grants it owed from before the move (each under its request id), and nothing else.
std::optional<std::int64_t> movedSessionPlayer(Database& db, std::string_view cookieHeader,
                                               const std::string& now, std::int64_t days);
// The Set-Cookie value that hands over `token`.
std::string sessionSetCookie(const std::string& token);

}  // namespace backend
