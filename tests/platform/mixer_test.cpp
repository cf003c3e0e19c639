/*
 * Checks the sums a Mixer produces, with no sound device involved. A test starts plays, pulls
 * stereo frames with mixed() and compares the left side with values worked out by hand. Plays come
 * from whole sounds or from a Ring that the test fills as it goes. Each pull moves the plays on,
 * so the order of the pulls, stops and writes is part of what is checked.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::Mixer;
using platform::Pcm;
using platform::Ring;

// A sound of the given frames, the same sample on both sides.
std::shared_ptr<const Pcm> sound(std::vector<std::int16_t> frames) {
  auto p = std::make_shared<Pcm>();
  for (auto s : frames) p->samples.insert(p->samples.end(), {s, s});
  return p;
}

// The left side of the next `frames` frames.
std::vector<std::int16_t> mixed(Mixer& m, std::size_t frames) {
  // Filled with 77 so that a frame mix() leaves unwritten shows as a wrong value and cannot pass
  // for silence.
  std::vector<std::int16_t> out(2 * frames, 77);
  m.mix(out.data(), frames);
  std::vector<std::int16_t> left;
  for (std::size_t i = 0; i < frames; ++i) {
    EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
    left.push_back(out[2 * i]);
  }
  return left;
}

using Frames = std::vector<std::int16_t>;

TEST(Mixer, VoicesAreSummedAtTheirVolumesAndClipped) {
  const struct {
    const char* what;
    Frames a, b;
    double volumeA, volumeB;
    // In "volumes" the third frame is 333 * 0.5 + 400 * 0.25 = 266.5, heard as 267. Volumes 2 and
    // -1 act as 1 and 0, so 1000 stays 1000.
    Frames heard;
  } cases[] = {
      {"two voices", {100, -200, 300}, {10, 20}, 1, 1, {110, -180, 300, 0}},
      {"volumes", {1000, -1000, 333}, {400, 400, 400}, 0.5, 0.25, {600, -400, 267, 0}},
      {"out of range volumes", {1000, 1000}, {1000, 1000}, 2, -1, {1000, 1000, 0}},
      {"clipped", {30000, -30000, 20000}, {30000, -30000, -30000}, 1, 1, {32767, -32768, -10000, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer m;
    ASSERT_TRUE(m.play(1, sound(c.a), c.volumeA, 0));
    ASSERT_TRUE(m.play(2, sound(c.b), c.volumeB, 0));
    EXPECT_EQ(mixed(m, c.heard.size()), c.heard);
  }
}

TEST(Mixer, ALoopStartsAgainWithoutAGapAndEndsAfterItsLoops) {
  Mixer m;
  // The last argument counts the runs after the first: 2 gives three runs, nine frames in all.
  m.play(1, sound({1, 2, 3}), 1, 2);
  // Across the blocks of the device, wherever they fall.
  Frames heard = mixed(m, 4);
  for (auto s : mixed(m, 7)) heard.push_back(s);
  EXPECT_EQ(heard, (Frames{1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0}));
}

TEST(Mixer, AStoppedPlayFallsSilentAndOnlyThatPlay) {
  Mixer m;
  const auto s = sound({5, 5, 5, 5});
  m.play(1, s, 1, 99);
  m.play(2, s, 1, 99);
  m.play(3, sound({1, 1, 1, 1}), 1, 99);
  EXPECT_EQ(mixed(m, 2), (Frames{11, 11}));
  m.stop(2);
  m.stop(42);  // no such play
  EXPECT_EQ(mixed(m, 2), (Frames{6, 6}));
  // Matches by the sound's address, so play 1 ends and play 3, which has a sound of its own, goes
  // on.
  m.stopPlaysOf(s.get());
  EXPECT_EQ(mixed(m, 2), (Frames{1, 1}));
}

TEST(Mixer, VoicesGrowAsNeededUpToTheMost) {
  Mixer m(2, 5);
  for (int id = 1; id <= 5; ++id) EXPECT_TRUE(m.play(id, sound({1}), 1, 0)) << id;
  EXPECT_EQ(m.voices(), 5u);
  EXPECT_FALSE(m.play(6, sound({1}), 1, 0));
  EXPECT_EQ(mixed(m, 2), (Frames{5, 0}));
  EXPECT_TRUE(m.play(7, sound({1}), 1, 0)) << "a voice that ended is free again";
}

// A stream plays what its ring holds; a ring that runs dry waits rather than skips, and a
// finished one frees its voice.
TEST(Mixer, AStreamPlaysItsRingAsItIsMade) {
  Mixer m;
  auto ring = std::make_shared<Ring>(4);
  auto write = [&](Frames frames) {
    for (auto s : frames) {
      std::size_t room = 0;
      std::int16_t* to = ring->space(room);
      ASSERT_GT(room, 0u);
      to[0] = to[1] = s;
      ring->written(1);
    }
  };
  ASSERT_TRUE(m.play(1, ring, 0.5));
  write({10, 20, 30});
  EXPECT_EQ(mixed(m, 2), (Frames{5, 10}));
  // One frame, 30, is still unheard, so these three fill the four places.
  write({40, 50, 60});  // around the ring's end
  std::size_t room = 0;
  ring->space(room);
  EXPECT_EQ(room, 0u) << "full";
  // Five frames are asked of a ring holding four. The last is silent, but the voice stays, and 70
  // is heard on the next pull.
  EXPECT_EQ(mixed(m, 5), (Frames{15, 20, 25, 30, 0}));
  write({70});
  ring->end();
  EXPECT_EQ(mixed(m, 2), (Frames{35, 0}));
  EXPECT_TRUE(ring->finished());
  Mixer one(1, 1);
  one.play(1, ring, 1);
  mixed(one, 1);
  EXPECT_TRUE(one.play(2, sound({1}), 1, 0)) << "the finished stream's voice is free";
}

}  // namespace
