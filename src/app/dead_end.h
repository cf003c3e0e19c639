// The monkey's watch for a dead end: the same screen, with the same dialog and the same controls, for a
// thousand inputs and five minutes of play, so that no tap and no back key has led anywhere. The monkey
// then tries what a player would before it calls it one (play.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "stage/stage.h"

namespace app {

class DeadEndWatch {
 public:
  static constexpr int kInputs = 1000;
  static constexpr std::int64_t kFrames = 5 * 60 * stage::kFps;

  // One input's look at the game: what shows (`screen`, any text that names the screen and its dialog) at
  // frame `frame`. True once the same look has held for kInputs inputs and kFrames frames.
  bool stuck(const std::string& screen, std::int64_t frame) {
    const std::size_t signature = std::hash<std::string>{}(screen);
    if (inputs_ < 0 || signature != signature_) {
      signature_ = signature, since_ = frame, inputs_ = 0;
      return false;
    }
    return ++inputs_ >= kInputs && frame - since_ >= kFrames;
  }
  int inputs() const { return inputs_; }
  void reset() { inputs_ = -1; }

 private:
  std::size_t signature_ = 0;
  std::int64_t since_ = 0;
  int inputs_ = -1;
};

}  // namespace app
