// Random values and hashes for the server's secrets: sessions, transfer keys and stored player ids.
#pragma once

#include <string>
#include <string_view>

namespace backend {

std::string randomBytes(std::size_t count);
// SHA-256 of the text, as 32 raw bytes.
std::string sha256(std::string_view text);
// A session token: 32 random bytes in hexadecimal.
std::string newSessionToken();
// A transfer key a player can copy by hand: 12 letters and digits, none that look alike.
std::string newTransferKey();

}  // namespace backend
