// The sound player on SDL_mixer. Sounds stay in memory as PCM and play on as many mixing
// channels as are needed at once; a channel id handed out names one play, so stopping it never
// stops a later sound that happens to reuse the same mixing channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/audio.h"

namespace platform {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// A machine without a sound device.
class SilentAudio : public Audio {
 public:
  void add(std::string, Pcm) override {}
  int play(std::string_view, double, int) override { return -1; }
  void stopChannel(int) override {}
};

class SdlAudio : public Audio {
 public:
  SdlAudio() { Mix_AllocateChannels(kFirstChannels); }
  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void add(std::string name, Pcm pcm) override {
    auto old = sounds_.find(name);
    if (old != sounds_.end()) {
      haltPlaysOf(old->second.chunk);
      Mix_FreeChunk(old->second.chunk);
      sounds_.erase(old);
    }
    Sound& s = sounds_[name];
    s.pcm = std::move(pcm);
    s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.samples.data()),
                                static_cast<Uint32>(s.pcm.samples.size() * sizeof(std::int16_t)));
  }

  int play(std::string_view name, double volume, int loops) override {
    auto s = sounds_.find(name);
    if (s == sounds_.end() || !s->second.chunk) return -1;
    const int channel = freeChannel();
    if (channel < 0) return -1;
    // The volume is set while the channel is still silent, so no sample plays at an old volume.
    Mix_Volume(channel, static_cast<int>(SDL_clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
    if (Mix_PlayChannel(channel, s->second.chunk, loops) < 0) return -1;
    plays_[channel] = {++lastPlay_, s->second.chunk};
    return lastPlay_;
  }

  void stopChannel(int id) override {
    for (auto& [channel, p] : plays_)
      if (p.id == id) {
        Mix_HaltChannel(channel);
        return;
      }
  }

 private:
  struct Sound {
    Pcm pcm;
    Mix_Chunk* chunk = nullptr;
  };
  struct Play {
    int id;
    Mix_Chunk* chunk;
  };

  int freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    const int count = Mix_AllocateChannels(-1);
    if (channel < 0 && count < kMostChannels) {
      Mix_AllocateChannels(count * 2);
      channel = count;
    }
    return channel;
  }

  void haltPlaysOf(Mix_Chunk* chunk) {
    for (auto& [channel, p] : plays_)
      if (p.chunk == chunk && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
  }

  std::map<std::string, Sound, std::less<>> sounds_;
  std::map<int, Play> plays_;  // the latest play of each mixing channel
  int lastPlay_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio (%s); playing in silence\n", SDL_GetError());
    return std::make_unique<SilentAudio>();
  }
  // The sounds are made at this rate and format; SDL converts if the device wants another.
  if (Mix_OpenAudioDevice(Pcm{}.rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    std::fprintf(stderr, "sound: no sound device (%s); playing in silence\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
  }
  return std::make_unique<SdlAudio>();
}

}  // namespace platform
