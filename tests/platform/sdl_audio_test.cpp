/*
 * Runs the SDL audio through its public calls, choosing the driver by environment variable before
 * each audio is made. Nothing is listened to: the tests judge by the channel numbers play()
 * returns, where -1 means that nothing plays. Sounds are handed over ready, as a streamed
 * performance, or as a function that makes them on another thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/audio.h"
#include "platform/synth.h"

namespace {

platform::Pcm tone(double seconds) {
  // Two samples to a frame, one for each side, hence the doubling.
  platform::Pcm p;
  p.samples.assign(static_cast<std::size_t>(seconds * p.rate) * 2, 1000);
  return p;
}

TEST(SdlAudio, EffectsOverlapFreelyOnAnOpenDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = platform::makeSdlAudio();
  audio->add("long", tone(5));
  std::set<int> channels;
  // A set drops repeats, so a size of 40 proves that no two plays shared a channel.
  for (int i = 0; i < 40; ++i) channels.insert(audio->play("long", 0.5, 0));
  EXPECT_EQ(channels.size(), 40u);
  EXPECT_FALSE(channels.count(-1));
  EXPECT_EQ(audio->play("missing", 1, 0), -1);
  for (int c : channels) audio->stopChannel(c);
  // A caller may pass on the -1 of a failed play, so stopping it has to do nothing.
  audio->stopChannel(-1);
}

TEST(SdlAudio, MusicIsPlayedAsItIsMadeAndStopsOnItsChannel) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = platform::makeSdlAudio();
  audio->addStreamed("music", [] {
    return platform::Performance("m.score", "tempo 240\nloop\nvoice v triangle\nv c4:1 e4 g4 c5\n");
  });
  const int music = audio->play("music", 0.8, 99998);
  const int again = audio->play("music", 0.8, 0);
  EXPECT_NE(music, -1);
  EXPECT_NE(again, music);
  // Leaves the music time to be under way, so that the stop meets a running stream.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  audio->stopChannel(music);
  EXPECT_NE(audio->play("music", 1, 0), -1);
}

TEST(SdlAudio, NoSoundDeviceMeansSilenceAndNoError) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto audio = platform::makeSdlAudio();
  audio->add("long", tone(1));
  EXPECT_EQ(audio->play("long", 1, 99998), -1);
  audio->stopChannel(-1);
}

TEST(SdlAudio, SoundsAreMadeAwayFromTheCallerAndPlaysAskedForEarlierWait) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = platform::makeSdlAudio();
  std::promise<void> gate;
  auto opened = gate.get_future().share();
  std::promise<std::thread::id> maker;
  const auto start = std::chrono::steady_clock::now();
  // Were this run on the calling thread, it would block here for good, as the gate opens only
  // further down.
  audio->addMade("later", [&, opened] {
    maker.set_value(std::this_thread::get_id());
    opened.wait();
    return tone(1);
  });
  audio->addMade("broken", []() -> platform::Pcm { throw std::runtime_error("a broken score"); });
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
      << "handing over does not wait";
  // The sound is still held at the gate, yet each play already gets its own channel and can be
  // stopped by it.
  const int early = audio->play("later", 1, 0);
  const int stopped = audio->play("later", 1, 0);
  EXPECT_NE(early, -1);
  EXPECT_NE(stopped, early);
  audio->stopChannel(stopped);
  EXPECT_NE(maker.get_future().get(), std::this_thread::get_id());
  gate.set_value();
  // A sound that cannot be made is silent once it has failed, and nothing else breaks.
  bool silent = false;
  // Until the failure is known, play() may still hand out a channel, so this asks again for up to
  // 500 * 10 ms, about five seconds.
  for (int i = 0; i < 500 && !silent; ++i) {
    silent = audio->play("broken", 1, 0) == -1;
    if (!silent) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(silent);
  const int later = audio->play("later", 1, 0);
  EXPECT_NE(later, -1);
  EXPECT_GT(later, early);
  audio->stopChannel(early);
  audio->stopChannel(later);
}

}  // namespace
