#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/audio.h"

namespace {

platform::Pcm tone(double seconds) {
  platform::Pcm p;
  p.samples.assign(static_cast<std::size_t>(seconds * p.rate) * 2, 1000);
  return p;
}

TEST(SdlAudio, EffectsOverlapFreelyOnAnOpenDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = platform::makeSdlAudio();
  audio->add("long", tone(5));
  std::set<int> channels;
  for (int i = 0; i < 40; ++i) channels.insert(audio->play("long", 0.5, 0));
  EXPECT_EQ(channels.size(), 40u);
  EXPECT_FALSE(channels.count(-1));
  EXPECT_EQ(audio->play("missing", 1, 0), -1);
  for (int c : channels) audio->stopChannel(c);
  audio->stopChannel(-1);
}

TEST(SdlAudio, NoSoundDeviceMeansSilenceAndNoError) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto audio = platform::makeSdlAudio();
  audio->add("long", tone(1));
  EXPECT_EQ(audio->play("long", 1, 99998), -1);
  audio->stopChannel(-1);
}

}  // namespace
