/*
 * Checks how the background tracks and effects are made, named, started and stopped, with a
 * recording audio standing in for real output. A fixture turns short text steps into calls on one
 * game object, and the recorder keeps the play calls and stopped channels that the tests compare
 * with their tables. The table test shares that object among its rows, so it puts switches,
 * volumes, channels and recorder back before each one. One test builds its own objects instead,
 * because it needs an audio that can say it hears nothing.
 */
#include "game/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/store.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/temp_dir.h"

namespace {

class Sound : public ::testing::Test {
 protected:
  Sound() : store(tempDir.path() / "settings.json") {}

  // Runs "play N", "stop N", "music on|off", "effects on|off", "active 0|1", "volume V",
  // "effect volume V" and "effect N" in turn.
  void run(const std::vector<std::string>& steps) {
    // FAIL() returns from this function only, so an unknown step skips the rest of the row's steps
    // while the caller's comparisons still run.
    for (const auto& step : steps) {
      std::istringstream in(step);
      std::string verb, what;
      in >> verb >> what;
      // The "effect volume" branch has to stand before the plain "effect" one, where
      // std::stoi("volume") would throw. For "effect volume 0.3" the first two words are already
      // read, so the comma expression reads "0.3" over `what` and then converts it.
      if (verb == "play")
        game::gameBgSoundPlay(g, std::stoi(what));
      else if (verb == "stop")
        game::gameBgSoundStop(g, std::stoi(what));
      else if (verb == "music")
        g.qmGameBgSoundNum = what == "on";
      else if (verb == "effects")
        g.qmGameSoundNum = what == "on";
      else if (verb == "active")
        g.isActiveNum = std::stoi(what);
      else if (verb == "volume")
        game::soundVolumeSet(g, std::stod(what));
      else if (verb == "effect" && what == "volume")
        game::soundEffectVolumeSet(g, (in >> what, std::stod(what)));
      else if (verb == "effect")
        game::gameEffectSound(g, std::stoi(what));
      else
        FAIL() << "unknown step " << step;
    }
  }
  // What was played, as "name volume loops", and the channels stopped.
  std::vector<std::string> played() const {
    // A stream's default format drops trailing zeros, so a volume of 1.0 comes out as "1" and a
    // track at full volume reads "bgs_1 1 99998".
    std::vector<std::string> out;
    for (const auto& c : audio.calls) {
      std::ostringstream os;
      os << c.name << ' ' << c.volume << ' ' << c.loops;
      out.push_back(os.str());
    }
    return out;
  }

  stage::Stage stage;
  stage::Library art{stage};
  platform::FakeDevice device;
  platform::RecordingAudio audio;
  // Members are built in the order they are declared: the directory must exist before the store
  // takes its path from it, and `g` comes last because its Services are made from the others.
  testing_support::TempDir tempDir;
  platform::Store store;
  game::mainclip g{game::Services{stage, art, device, audio, store}};
};

TEST_F(Sound, LaunchMakesEverySoundAndTakesTheStoredVolumes) {
  g.qmGameSoundVolumeNum = 0.4;
  g.qmGameEffectSoundVolumeNum = 1.5;  // handed on unchanged, even out of range
  // Both are set away from 0 so that the zeros expected below can only come from soundInitSet.
  g.isBgSoundNum = 2;
  g.prevSoundNum = 1;
  const auto start = std::chrono::steady_clock::now();
  game::soundInitSet(g);
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The time is only recorded in the test report; no limit is checked, so a slow machine can't
  // fail the test.
  RecordProperty("synthesis_ms", static_cast<int>(ms));
  EXPECT_EQ(g.soundTrans, 0.4);
  EXPECT_EQ(g.soundEffectTrans, 1.5);
  EXPECT_EQ(g.isBgSoundNum, 0);
  EXPECT_EQ(g.prevSoundNum, 0);
  // 65 is the sum of two tracks, the intro, the numbers 1 to 60 and the two names ending in "_1".
  EXPECT_EQ(audio.names.size(), 65u);
  for (const char* name : {"bgs_1", "bgs_2", "efs_intro", "efs_1", "efs_60", "efs_19_1", "efs_35_1"})
    EXPECT_EQ(std::count(audio.names.begin(), audio.names.end(), name), 1) << name;
  EXPECT_TRUE(audio.calls.empty());
}

TEST(SoundMaking, AnAudioThatHearsNothingGetsEveryNameButNoSound) {
  // Keeps just the sample count under each name. As a map it holds a name once, so the size below
  // counts distinct names.
  struct Kept : platform::Audio {
    void add(std::string name, platform::Pcm pcm) override { frames[name] = pcm.samples.size(); }
    int play(std::string_view, double, int) override { return -1; }
    void stopChannel(int) override {}
    bool hears() const override { return heard; }
    bool heard = true;
    std::map<std::string, std::size_t> frames;
  };
  for (const bool heard : {true, false}) {
    stage::Stage stage;
    stage::Library art{stage};
    platform::FakeDevice device;
    Kept audio;
    audio.heard = heard;
    testing_support::TempDir dir;
    platform::Store store(dir.path() / "settings.json");
    game::mainclip g{game::Services{stage, art, device, audio, store}};
    game::soundInitSet(g);
    EXPECT_EQ(audio.frames.size(), 65u) << heard;
    // Both rounds must add the same number of names; what differs is that the samples are empty
    // when hears() is false.
    for (const auto& [name, frames] : audio.frames) EXPECT_EQ(frames > 0, heard) << name;
  }
}

TEST_F(Sound, EffectNumbersNameTheirSounds) {
  // 191 and 351 are the numbers 19 and 35 with a 1 written after them. Their neighbours 192 and
  // 350, the longer 1911, the first number past 60 and a negative one all give an empty name.
  const struct {
    int n;
    const char* name;
  } cases[] = {{0, "efs_intro"}, {1, "efs_1"},      {19, "efs_19"},    {35, "efs_35"},
               {60, "efs_60"},   {191, "efs_19_1"}, {351, "efs_35_1"}, {61, ""},
               {192, ""},        {-1, ""},          {350, ""},         {1911, ""}};
  for (const auto& c : cases) EXPECT_EQ(game::effectSoundName(c.n), c.name) << c.n;
}

TEST_F(Sound, MusicAndEffectsFollowTheSwitchesAndVolumes) {
  // In the row that starts over track 2, track 1 gets channel 1 and track 2 gets channel 2. The
  // second "stop 1" stops channel 1 again and clears the flag, so "play 1" is let through although
  // channel 2 was never stopped. Hence `stopped` is {1, 1} and not {1, 2}.
  const struct {
    const char* what;
    std::vector<std::string> steps;
    std::vector<std::string> played;
    std::vector<int> stopped;
    int isBgSoundNum;
  } cases[] = {
      {"a track starts at the music volume and repeats",
       {"volume 0.6", "play 1"},
       {"bgs_1 0.6 99998"},
       {},
       1},
      {"music off: no start, no stop", {"music off", "play 1", "stop 1"}, {}, {}, 0},
      {"switching music on starts nothing", {"music off", "play 2", "music on"}, {}, {}, 0},
      {"music off keeps a playing track", {"play 1", "music off", "stop 1"}, {"bgs_1 1 99998"}, {}, 1},
      {"a start while a track plays is ignored, also for the other track",
       {"play 1", "play 2", "play 1"},
       {"bgs_1 1 99998"},
       {},
       1},
      {"stopping track 1 while 2 plays clears the flag, and a start plays over it",
       {"play 1", "stop 1", "play 2", "stop 1", "play 1"},
       {"bgs_1 1 99998", "bgs_2 1 99998", "bgs_1 1 99998"},
       {1, 1},
       1},
      {"stopping a track never started changes nothing", {"play 2", "stop 1"}, {"bgs_2 1 99998"}, {}, 2},
      {"a track started again is stopped on its new channel",
       {"play 1", "stop 1", "play 1", "stop 1"},
       {"bgs_1 1 99998", "bgs_1 1 99998"},
       {1, 2},
       0},
      {"a volume change does not touch a playing track", {"play 2", "volume 0.2"}, {"bgs_2 1 99998"}, {}, 2},
      {"an effect plays once at the effect volume",
       {"effect volume 0.3", "effect 1", "effect 191", "effect 351"},
       {"efs_1 0.3 0", "efs_19_1 0.3 0", "efs_35_1 0.3 0"},
       {},
       0},
      {"numbers without a sound play nothing", {"effect 61", "effect 192"}, {}, {}, 0},
      {"effects off play nothing, then or later", {"effects off", "effect 1", "effects on"}, {}, {}, 0},
      {"an inactive app plays no effect, then or later", {"active 0", "effect 22", "active 1"}, {}, {}, 0},
      {"effects overlap the music",
       {"play 1", "effect 22", "effect 22"},
       {"bgs_1 1 99998", "efs_22 1 0", "efs_22 1 0"},
       {},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    audio.calls.clear();
    audio.stopped.clear();
    // Channel numbers start over in each row, so the first sound played is on channel 1 whatever
    // the rows before it did.
    audio.lastChannel = 0;
    g.qmGameBgSoundNum = g.qmGameSoundNum = g.isActiveNum = 1;
    g.soundTrans = g.soundEffectTrans = 1;
    g.isBgSoundNum = 0;
    // Without this a channel kept from an earlier row could be stopped in a row that never started
    // that track.
    g.bgSoundChannel = {};
    run(c.steps);
    EXPECT_EQ(played(), c.played);
    EXPECT_EQ(audio.stopped, c.stopped);
    EXPECT_EQ(g.isBgSoundNum, c.isBgSoundNum);
  }
}

}  // namespace
