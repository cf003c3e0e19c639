/*
 * Draws random bytes and hashes through OpenSSL, and throws when either fails, so that no caller
 * goes on with an unfilled value.
 */
#include "backend/secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace backend {

std::string randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
    throw std::runtime_error("no random bytes to be had");
  return bytes;
}

std::string sha256(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  // The length is passed because a digest may hold zero bytes.
  return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string newSessionToken() {
  constexpr char hex[] = "0123456789abcdef";
  std::string token;
  // Read as unsigned, so both indexes stay within 0 to 15: byte 0xa7 becomes "a7".
  for (unsigned char byte : randomBytes(32)) {
    token += hex[byte >> 4];
    token += hex[byte & 0xf];
  }
  return token;
}

std::string newTransferKey() {
  // 32 symbols, so a byte modulo 32 picks each one evenly.
  constexpr char symbols[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string key;
  // Byte 37 gives 37 % 32 = 5, the letter F. The array's closing zero is never picked.
  for (unsigned char byte : randomBytes(12)) key += symbols[byte % 32];
  return key;
}

}  // namespace backend
