#include "platform/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/synth.h"

namespace {

using platform::MusicPlay;

// What the hook writes into a buffer of `frames` frames, filled beforehand with noise.
std::vector<std::int16_t> heard(MusicPlay& play, std::size_t frames) {
  std::vector<std::int16_t> out(2 * frames, 1234);
  platform::hearMusic(&play, reinterpret_cast<std::uint8_t*>(out.data()),
                      static_cast<int>(out.size() * sizeof(std::int16_t)));
  return out;
}

// The hook hears the track as it is made, at its volume, run after run across the seam (a loop
// plays on into its start, another starts afresh); where nothing is made yet it hears silence
// and then goes on from where it was, and past the last run and once stopped, silence.
TEST(Music, TheHookHearsThePerformanceAtItsVolumeAcrossTheSeamUntilItStops) {
  const struct {
    const char* name;
    std::string score;
    int loops;
    double volume;
  } cases[] = {
      {"ringing.score", "tempo 240\nloop\nvoice v sine release=1.5\nv a4:1 r:1\n", 2, 0.3},
      {"tone.score", "tempo 240\nvoice v saw release=0.1\nv c5:1 e5:1/2\n", 1, 1},
  };
  constexpr std::size_t kRing = 1000;  // small, so that it wraps many times
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::Pcm whole = platform::synthesise(c.name, c.score);
    const platform::Performance start(c.name, c.score);
    const std::size_t end = (static_cast<std::size_t>(c.loops) + 1) * start.frames();
    auto want = [&](std::size_t frame, int side) {
      const std::int16_t s = whole.samples[2 * (frame % start.frames()) + side];
      return static_cast<std::int16_t>(std::lround(s * static_cast<float>(c.volume)));
    };
    MusicPlay play(7, start, c.loops, c.volume, kRing);
    EXPECT_EQ(heard(play, 300), std::vector<std::int16_t>(600, 0)) << "nothing made yet";
    std::size_t at = 0, ready = 0;  // the next frame to hear; frames made and not heard
    for (std::size_t block = 1; at < end; block = block * 7 % 1499 + 1) {
      ready += play.feed(block % 3 == 0 ? 100 : kRing);  // now and then too little
      const auto out = heard(play, block);
      const std::size_t got = std::min(ready, block);
      for (std::size_t i = 0; i < block; ++i)
        for (int side : {0, 1})
          ASSERT_EQ(out[2 * i + side], i < got ? want(at + i, side) : 0) << "frame " << at + i;
      at += got;
      ready -= got;
    }
    EXPECT_EQ(play.feed(kRing), 0u) << "everything was made";
    EXPECT_EQ(heard(play, 500), std::vector<std::int16_t>(1000, 0)) << "past the last run";

    MusicPlay stopped(8, start, 99, c.volume, kRing);
    stopped.feed(kRing);
    heard(stopped, 10);
    stopped.stop();
    EXPECT_EQ(heard(stopped, 100), std::vector<std::int16_t>(200, 0));
    EXPECT_EQ(stopped.feed(kRing), 0u);
  }
}

}  // namespace
