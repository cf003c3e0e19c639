#include "platform/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/assets.h"

namespace {

using platform::kSampleRate;
using platform::Pcm;
using platform::synthesise;

std::size_t frames(const Pcm& p) {
  return p.samples.size() / 2;
}

// The loudest sample of one channel (0 left, 1 right) over frames [from, to).
int loudest(const Pcm& p, int channel, std::size_t from, std::size_t to) {
  int m = 0;
  for (std::size_t i = from; i < to; ++i)
    m = std::max(m, std::abs(static_cast<int>(p.samples[2 * i + channel])));
  return m;
}

int peak(const Pcm& p) {
  return std::max(loudest(p, 0, 0, frames(p)), loudest(p, 1, 0, frames(p)));
}

std::vector<assets::File> scores() {
  std::vector<assets::File> out;
  for (const auto& f : assets::all())
    if (f.path.starts_with("sound/") && f.path.ends_with(".score")) out.push_back(f);
  return out;
}

TEST(Scores, EverySoundIsMadeAndNoneClips) {
  const auto all = scores();
  ASSERT_EQ(all.size(), 65u);
  for (const auto& f : all) {
    SCOPED_TRACE(std::string(f.path));
    const Pcm p = synthesise(f.path, f.data);
    EXPECT_EQ(p.rate, kSampleRate);
    EXPECT_LT(peak(p), 0.9 * 32767);
    EXPECT_GT(peak(p), 0.1 * 32767) << "too quiet to hear over the music";
    if (f.path.starts_with("sound/efs_")) {
      const double seconds = static_cast<double>(frames(p)) / kSampleRate;
      EXPECT_GE(seconds, 0.05);
      EXPECT_LE(seconds, 2.0);
      // An effect starts and ends in silence, so it never clicks.
      for (std::size_t i : {std::size_t{0}, std::size_t{1}, p.samples.size() - 2, p.samples.size() - 1})
        EXPECT_LE(std::abs(p.samples[i]), 1) << "sample " << i;
    }
  }
}

// Around the loop point the wave moves no more than it does just before and after it.
TEST(Scores, TracksLoopWithoutAClick) {
  for (const char* path : {"sound/bgs_1.score", "sound/bgs_2.score"}) {
    SCOPED_TRACE(path);
    const Pcm p = synthesise(path, assets::find(path));
    const double seconds = static_cast<double>(frames(p)) / kSampleRate;
    EXPECT_GE(seconds, 20);
    EXPECT_LE(seconds, 40);
    const auto& s = p.samples;
    const std::size_t n = s.size();
    for (std::size_t ch = 0; ch < 2; ++ch) {
      int near = 0;  // the largest step within 100 frames of the loop point
      for (std::size_t k = 1; k < 100; ++k) {
        near = std::max(near, std::abs(s[2 * k + ch] - s[2 * (k - 1) + ch]));
        near = std::max(near, std::abs(s[n - 2 * k + ch] - s[n - 2 * (k + 1) + ch]));
      }
      EXPECT_LE(std::abs(s[ch] - s[n - 2 + ch]), near + 8) << "channel " << ch;
    }
  }
}

// A performance made a block at a time, in uneven blocks, gives the whole sound's samples; a loop's
// second run gives them again, what rings past its end heard at its start, and a sound that does
// not loop falls silent after its end.
TEST(Performance, MadeInBlocksItIsTheWholeSoundRunAfterRun) {
  const struct {
    const char* name;
    std::string score;
  } cases[] = {
      {"sound/bgs_2.score", std::string(assets::find("sound/bgs_2.score"))},
      {"sound/efs_35_1.score", std::string(assets::find("sound/efs_35_1.score"))},
      // A release three times the loop's length rings on through the next three runs.
      {"ringing.score", "tempo 240\nloop\nvoice v sine release=1.5\nv a4:1 r:1\n"},
      // Noise played again is the same noise; glides and vibrato carry their phase across blocks.
      {"mixed.score",
       "tempo 200\nloop\nvoice n noise release=0.3\nvoice g saw vibrato=6,0.5 release=0.2\n"
       "n c6:1/4 r c6 r c6:1/2 r\ng c4>c5:1 e5:1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Pcm whole = synthesise(c.name, c.score);
    platform::Performance played(c.name, c.score);
    ASSERT_EQ(played.frames(), frames(whole));
    const std::size_t runs = played.loops() ? 2 : 1;
    std::vector<std::int16_t> heard(2 * (runs * played.frames() + 777), 1);
    for (std::size_t at = 0, block = 1; at < heard.size() / 2; block = block * 3 % 4099 + 1) {
      const std::size_t n = std::min(block, heard.size() / 2 - at);
      played.render(heard.data() + 2 * at, n);
      at += n;
    }
    for (std::size_t i = 0; i < heard.size(); ++i) {
      const std::size_t k = i % whole.samples.size();
      const bool after = !played.loops() && i >= whole.samples.size();
      ASSERT_EQ(heard[i], after ? 0 : whole.samples[k]) << "sample " << i;
    }
  }
}

constexpr const char* kTone = "tempo 60\nvoice v sine release=0.05\nv a4:1\n";

TEST(Synth, ANoteLastsItsBeatsAndItsReleaseAtItsPitch) {
  const Pcm p = synthesise("t.score", kTone);
  EXPECT_EQ(frames(p), static_cast<std::size_t>(1.05 * kSampleRate));
  int rises = 0;  // upward zero crossings in the held second
  for (std::size_t i = 1; i < kSampleRate; ++i) rises += p.samples[2 * (i - 1)] < 0 && p.samples[2 * i] >= 0;
  EXPECT_NEAR(rises, 440, 1);
  // Half a beat at twice the tempo lasts a quarter of a second, and then the release.
  EXPECT_EQ(frames(synthesise("t.score", "tempo 120\nvoice v sine release=0.05\nv a4:1/2\n")),
            static_cast<std::size_t>(0.3 * kSampleRate));
}

TEST(Synth, PanPutsAVoiceOnOneSide) {
  const Pcm p = synthesise("t.score", "tempo 60\nvoice v saw pan=-1\nv c4:1/4\n");
  EXPECT_GT(loudest(p, 0, 0, frames(p)), 1000);
  EXPECT_EQ(loudest(p, 1, 0, frames(p)), 0);
}

TEST(Synth, ALoopIsExactlyItsBeatsAndItsLastNoteRingsIntoItsStart) {
  const Pcm p = synthesise("t.score", "tempo 60\nloop\nvoice v sine release=0.5\nv r:1 a4:1\n");
  EXPECT_EQ(frames(p), 2u * kSampleRate);
  EXPECT_GT(loudest(p, 0, 0, kSampleRate / 10), 1000);
}

TEST(Synth, ShorthandsSpellTheSameNotesAsWrittenOut) {
  const struct {
    const char* shorthand;
    const char* written;
  } cases[] = {
      {"[c5:1/4 e5]x2 c5 g5+c6:1", "c5:1/4 e5:1/4 c5:1/4 e5:1/4 c5:1/4 g5+c6:1"},
      {"[c5:1/4 [e5]x2]x2", "c5:1/4 e5:1/4 e5:1/4 c5:1/4 e5:1/4 e5:1/4"},
      {"c5:1/2 | e5 |", "c5:0.5 e5:0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shorthand);
    EXPECT_EQ(synthesise("t.score", std::string("voice v square\nv ") + c.shorthand).samples,
              synthesise("t.score", std::string("voice v square\nv ") + c.written).samples);
  }
}

TEST(Synth, ALoudScoreIsTurnedDownBelowFullScale) {
  const Pcm p = synthesise("t.score",
                           "voice a saw volume=1\nvoice b saw volume=1\nvoice c square volume=1\n"
                           "a c3:1\nb c3:1\nc c3:1\n");
  EXPECT_NEAR(peak(p), platform::kPeakLimit * 32767, 2);
}

TEST(Synth, AMalformedScoreNamesItsFileAndLine) {
  const struct {
    const char* score;
    const char* message;
  } cases[] = {
      {"voice v sine\nv c5 h5\n", "t.score:2: 'h5' is no note"},
      {"voice v sine\n\nw c5\n", "t.score:3: 'w' is no voice"},
      {"voice v organ\n", "t.score:1: 'organ' is no wave"},
      {"voice v sine loud=1\n", "t.score:1: 'loud' is no setting"},
      {"voice v sine volume=2\n", "t.score:1: volume wants a number from 0 to 1"},
      {"voice v square fm=2,1\n", "t.score:1: fm is for a sine voice"},
      {"voice v sine\nvoice v saw\n", "t.score:2: voice 'v' is defined twice"},
      {"tempo 90\ntempo 100\n", "t.score:2: the tempo is given twice"},
      {"voice v sine\nv [c5 e5\n", "t.score:2: '[' without ']xN'"},
      {"voice v sine\nv c5:0\n", "t.score:2: 'c5:0' wants a positive length"},
      {"bar 4\nvoice v sine\nv c5:3 | c5:1\n", "t.score:3: a bar line on beat 3"},
      {"loop\nvoice a sine\nvoice b sine\na c5:4\nb c5:2\nb c5:1\n# b is a beat short\n",
       "t.score:6: this voice ends on beat 3, the loop on beat 4"},
      {"voice v sine # no notes yet\n", "t.score:1: the score has no notes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    try {
      synthesise("t.score", c.score);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
    }
  }
}

}  // namespace
