/*
 * Queues sign-in requests as closures that pump() later runs in the order asked, so state changes
 * and callbacks happen there. Behind it, a device's player id is read back from its file if well
 * formed, or else generated and written before the sign-in is accepted.
 */
#include "platform/signin.h"

#include <cctype>
#include <cstdint>
#include <random>
#include <system_error>

#include "platform/files.h"

namespace platform {

namespace {

// Calls a callback the game may have left empty.
template <class F, class... Args>
void tell(const F& callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

void SignIn::initialise() {
  pending_.push_back([this] { tell(events_.initialised); });
}

void SignIn::signIn() {
  pending_.push_back([this] {
    signedIn_ = acceptSignIn();
    tell(signedIn_ ? events_.signInSuccess : events_.signInFailed);
  });
}

void SignIn::loadPlayer() {
  pending_.push_back([this] {
    // signedIn_ is read at delivery, so a loadPlayer() queued right after signIn() sees that
    // sign-in's result.
    const auto id = signedIn_ ? playerId() : std::nullopt;
    if (id)
      tell(events_.playerLoaded, *id);
    else
      tell(events_.playerLoadError);
  });
}

void SignIn::signOut() {
  pending_.push_back([this] {
    signedIn_ = false;
    tell(events_.signOutSuccess);
  });
}

void SignIn::pump() {
  // Callbacks may push new requests, so the loop walks a separate deque that those pushes cannot
  // disturb.
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& deliver : due) deliver();
}

namespace {

constexpr std::size_t idLength = 32;  // 128 bits in hexadecimal

bool isPlayerId(const std::string& text) {
  if (text.size() != idLength) return false;
  // isxdigit() also accepts A to F, which newPlayerId() never writes.
  for (unsigned char c : text)
    if (!std::isxdigit(c) || std::isupper(c)) return false;
  return true;
}

std::string newPlayerId() {
  std::random_device entropy;  // the system's random source
  std::string id;
  for (int word = 0; word < 4; ++word) {
    const std::uint32_t bits = entropy();
    // Takes the highest four bits first, eight digits a word: 0x1a2b3c4d adds "1a2b3c4d".
    for (int shift = 28; shift >= 0; shift -= 4) id += "0123456789abcdef"[(bits >> shift) & 0xf];
  }
  return id;
}

std::optional<std::string> readPlayerId(const std::filesystem::path& file) {
  auto text = readWholeFile(file);
  if (!text) return std::nullopt;
  while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back()))) text->pop_back();
  if (!isPlayerId(*text)) return std::nullopt;
  return text;
}

}  // namespace

DeviceSignIn::DeviceSignIn(std::filesystem::path folder) : file_(std::move(folder) / "player-id") {}

bool DeviceSignIn::acceptSignIn() {
  if (!id_) id_ = readPlayerId(file_);
  if (id_) return true;
  // No id yet, or one that is damaged: that one is kept aside, and the device gets a new player.
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) keepAside(file_);
  std::string id = newPlayerId();
  if (!writeWholeFile(file_, id + "\n")) return false;
  // Set only after the write succeeds, so a failed sign-in leaves no unsaved id behind.
  id_ = std::move(id);
  return true;
}

}  // namespace platform
