// Plays scripts against the real game without a window, on a virtual clock: taps, keys,
// waits, expectations and shots, one command a line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace platform {
class Http;
}

namespace app {

struct PlayOptions {
  std::uint32_t seed = 1;
  std::string server;
  std::string caFile;  // the certificate authority of a server of our own
  bool trace = false;
  // The game-services id the device signs in with, so that several players can share one server; empty
  // for the usual one.
  std::string signIn;
  // The device's store, kept in this file from run to run (the kill test's rounds on one phone); empty for
  // a new device in each script.
  std::filesystem::path device;
  // Runs on the game as the script left it, once every line has passed (for benchmarks).
  std::function<void(class GameApp&)> atEnd;
  // Wraps the game's transport at each launch, under the scripts' network controls (the reply fuzzer).
  std::function<std::unique_ptr<platform::Http>(std::unique_ptr<platform::Http>)> wrapHttp;
  // The failure sweep: from the launch on, requests to `sweepEndpoint` meet `sweepFault` (hold, drop, lose,
  // refuse, garble, huge, deep, slow, or normal for a control run). The script runs until the game first
  // posts there; then the fault holds for 30 s of game time and lifts, every dialog that opens is closed by
  // its button, and one line tells how it ended: "SWEEP EP FAULT recovered|dialog NAMES|silent|FAULT WHY"
  // and, after "differs:", the record's keys that the game shows otherwise than the server holds (after a
  // quit, that it showed when it ended, against the server once the next start has settled).
  std::string sweepEndpoint, sweepFault;
  // Like atEnd, for a caller that goes on playing lines on the same player (the reply fuzzer's launches,
  // mails and settings): `play` runs script lines and gives "" or the first failure; `game` is the running
  // game, nullptr when none runs or it has ended.
  std::function<void(const std::function<std::string(const std::string&)>& play,
                     const std::function<class GameApp*()>& game)>
      atEndPlay;
};

// Runs one script; prints "FILE:LINE: ..." for the first failing line. True when all passed.
bool runPlayScript(const std::string& file, const std::string& text, const PlayOptions& options,
                   std::ostream& out);

}  // namespace app
