// Plays scripts against the real game without a window, on a virtual clock: taps, keys,
// waits, expectations and shots, one command a line.
#pragma once

#include <cstdint>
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
  // Runs on the game as the script left it, once every line has passed (for benchmarks).
  std::function<void(class GameApp&)> atEnd;
  // Wraps the game's transport at each launch, under the scripts' network controls (the reply fuzzer).
  std::function<std::unique_ptr<platform::Http>(std::unique_ptr<platform::Http>)> wrapHttp;
};

// Runs one script; prints "FILE:LINE: ..." for the first failing line. True when all passed.
bool runPlayScript(const std::string& file, const std::string& text, const PlayOptions& options,
                   std::ostream& out);

}  // namespace app
