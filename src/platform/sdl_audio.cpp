// The sound player on SDL_mixer. Effects are made whole when first played, by two workers at a
// low priority, the play starting once its sound is made; a few megabytes of them are kept, the
// least lately played let go when they are not playing. They play on as many mixing channels as
// are needed at once; a channel id handed out names one play, so stopping it never stops a later
// sound that happens to reuse the same mixing channel. Music, one track at a time, is never kept
// whole: SDL_mixer's music hook hears it from a ring that a feeder thread keeps up to a second and
// a half ahead, made by the synthesiser's Performance.
#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/music.h"
#include "platform/synth.h"

namespace platform {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;
constexpr int kMakers = 2;
constexpr std::size_t kMusicAhead = 1 << 16;  // the most made ahead of the music: 1.5 s
constexpr std::size_t kFeedFrames = 4096;     // made at a time
// The feeder tops the music up this often, well inside what it holds.
constexpr auto kFeedEvery = std::chrono::milliseconds(250);
// Effects are made when first played and kept up to this much, the least lately played let go.
constexpr std::size_t kEffectBytes = 3 << 20;

// A machine without a sound device.
class SilentAudio : public Audio {
 public:
  void add(std::string, Pcm) override {}
  void addMade(std::string, std::function<Pcm()>) override {}
  void addStreamed(std::string, std::function<Performance()>) override {}
  int play(std::string_view, double, int) override { return -1; }
  void stopChannel(int) override {}
};

// A made sound: whole PCM in a chunk, or music at its start that every play copies.
struct Sound {
  Pcm pcm;
  Mix_Chunk* chunk = nullptr;
  std::shared_ptr<const Performance> music;
  std::uint64_t played = 0;  // when it was last played
};

class SdlAudio : public Audio {
 public:
  SdlAudio() { Mix_AllocateChannels(kFirstChannels); }
  ~SdlAudio() override {
    Mix_HookMusic(nullptr, nullptr);
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    feed_.notify_all();
    for (auto& t : makers_) t.join();
    if (feeder_.joinable()) feeder_.join();
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void add(std::string name, Pcm pcm) override {
    std::lock_guard lock(mutex_);
    install(name, Sound{std::move(pcm), nullptr, nullptr});
  }

  // An effect is made when it is first played, and again after it was let go.
  void addMade(std::string name, std::function<Pcm()> make) override {
    std::lock_guard lock(mutex_);
    auto fn = [make = std::move(make)] { return Sound{make(), nullptr, nullptr}; };
    makes_[name] = fn;
    effects_[std::move(name)] = std::move(fn);
  }

  void addStreamed(std::string name, std::function<Performance()> make) override {
    toMake(std::move(name), [make = std::move(make)] {
      return Sound{Pcm{}, nullptr, std::make_shared<const Performance>(make())};
    });
  }

  int play(std::string_view name, double volume, int loops) override {
    std::lock_guard lock(mutex_);
    if (sounds_.find(name) == sounds_.end() && makes_.count(name)) {
      // Not made yet: it is made next, and starts then.
      waiting_.push_back({std::string(name), volume, loops, ++lastPlay_});
      std::erase(queue_, name);
      queue_.push_front(std::string(name));
      startMakers();
      return lastPlay_;
    }
    return start(name, volume, loops, ++lastPlay_);
  }

  void stopChannel(int id) override {
    std::shared_ptr<MusicPlay> old;  // let go after the lock
    std::lock_guard lock(mutex_);
    std::erase_if(waiting_, [&](const Waiting& w) { return w.id == id; });
    if (music_ && music_->id() == id) {
      old = stopMusic();
      return;
    }
    for (auto& [channel, p] : plays_)
      if (p.id == id) {
        Mix_HaltChannel(channel);
        return;
      }
  }

 private:
  struct Play {
    int id;
    Mix_Chunk* chunk;
  };
  struct Waiting {
    std::string name;
    double volume;
    int loops;
    int id;
  };

  void toMake(std::string name, std::function<Sound()> make) {
    std::lock_guard lock(mutex_);
    makes_[name] = std::move(make);
    queue_.push_back(std::move(name));
    startMakers();
  }

  void startMakers() {
    while (makers_.size() < kMakers) makers_.emplace_back([this] { makeSounds(); });
    wake_.notify_one();
  }

  void install(const std::string& name, Sound sound) {
    auto old = sounds_.find(name);
    if (old != sounds_.end()) {
      haltPlaysOf(old->second.chunk);
      Mix_FreeChunk(old->second.chunk);
      if (old->second.music && old->second.music == musicOf_) stopMusic();
      sounds_.erase(old);
    }
    makes_.erase(name);
    Sound& s = sounds_[name] = std::move(sound);
    if (!s.music)
      s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.samples.data()),
                                  static_cast<Uint32>(s.pcm.samples.size() * sizeof(std::int16_t)));
  }

  int start(std::string_view name, double volume, int loops, int id) {
    auto s = sounds_.find(name);
    if (s == sounds_.end()) return -1;
    if (s->second.music) return startMusic(s->second.music, volume, loops, id);
    if (!s->second.chunk) return -1;
    const int channel = freeChannel();
    if (channel < 0) return -1;
    // The volume is set while the channel is still silent, so no sample plays at an old volume.
    Mix_Volume(channel, static_cast<int>(SDL_clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
    if (Mix_PlayChannel(channel, s->second.chunk, loops) < 0) return -1;
    plays_[channel] = {id, s->second.chunk};
    s->second.played = ++played_;
    return id;
  }

  // A new track replaces the one playing; the hook hears silence until the feeder has made its
  // first block.
  int startMusic(const std::shared_ptr<const Performance>& music, double volume, int loops, int id) {
    auto play = std::make_shared<MusicPlay>(id, *music, loops, volume, kMusicAhead);
    Mix_HookMusic(hearMusic, play.get());
    if (music_) music_->stop();
    music_ = std::move(play);  // the old play goes with the feeder's last hold on it
    musicOf_ = music;
    if (!feeder_.joinable()) feeder_ = std::thread([this] { feedMusic(); });
    feed_.notify_one();
    return id;
  }

  // Unhooks the music; hands back the play for its caller to let go of after the lock.
  std::shared_ptr<MusicPlay> stopMusic() {
    Mix_HookMusic(nullptr, nullptr);
    if (music_) music_->stop();
    musicOf_.reset();
    return std::move(music_);
  }

  // A worker: makes the sounds in the queue's order, at a lower priority than the game's thread.
  void makeSounds() {
    pthread_setname_np(pthread_self(), "sound maker");
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return closing_ || !queue_.empty(); });
      if (closing_) return;
      const std::string name = std::move(queue_.front());
      queue_.pop_front();
      auto make = makes_.find(name);
      if (make == makes_.end()) continue;
      auto fn = make->second;
      lock.unlock();
      Sound sound;
      bool made = true;
      try {
        sound = fn();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "sound: %s\n", e.what());
        made = false;
      }
      lock.lock();
      if (closing_) return;
      if (!made) {
        makes_.erase(name);
        std::erase_if(waiting_, [&](const Waiting& w) { return w.name == name; });
        continue;
      }
      if (makes_.count(name)) install(name, std::move(sound));
      for (auto it = waiting_.begin(); it != waiting_.end();)
        if (it->name == name) {
          start(it->name, it->volume, it->loops, it->id);
          it = waiting_.erase(it);
        } else {
          ++it;
        }
      keepEffectsBounded();
      // What making left behind goes back to the system once everything is made.
      if (queue_.empty()) malloc_trim(0);
    }
  }

  // The feeder: keeps the music's ring full, at the game's own priority, so that the hook never
  // runs dry.
  void feedMusic() {
    pthread_setname_np(pthread_self(), "sound feeder");
    std::unique_lock lock(mutex_);
    while (!closing_) {
      std::shared_ptr<MusicPlay> play = music_;
      if (!play) {
        feed_.wait(lock, [&] { return closing_ || music_; });
        continue;
      }
      lock.unlock();
      while (play->feed(kFeedFrames) > 0) {
      }
      lock.lock();
      feed_.wait_for(lock, kFeedEvery, [&] { return closing_ || music_ != play; });
      lock.unlock();
      play.reset();  // maybe the last hold on a replaced play
      lock.lock();
    }
  }

  // Lets go of the effects least lately played, none that is playing, until the rest fit.
  void keepEffectsBounded() {
    for (;;) {
      std::size_t bytes = 0;
      auto oldest = sounds_.end();
      for (auto it = sounds_.begin(); it != sounds_.end(); ++it) {
        if (!effects_.count(it->first)) continue;
        bytes += it->second.pcm.samples.size() * sizeof(std::int16_t);
        if (!playing(it->second.chunk) &&
            (oldest == sounds_.end() || it->second.played < oldest->second.played))
          oldest = it;
      }
      if (bytes <= kEffectBytes || oldest == sounds_.end()) return;
      Mix_FreeChunk(oldest->second.chunk);
      makes_[oldest->first] = effects_[oldest->first];
      sounds_.erase(oldest);
    }
  }

  bool playing(Mix_Chunk* chunk) const {
    for (const auto& [channel, p] : plays_)
      if (p.chunk == chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
  }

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
    if (!chunk) return;
    for (auto& [channel, p] : plays_)
      if (p.chunk == chunk && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
  }

  std::mutex mutex_;              // guards everything below: the workers install what they make
  std::condition_variable wake_;  // the makers'
  std::condition_variable feed_;  // the feeder's
  std::vector<std::thread> makers_;
  std::thread feeder_;
  std::deque<std::string> queue_;                                       // names to make, the next first
  std::map<std::string, std::function<Sound()>, std::less<>> makes_;    // those not made now
  std::map<std::string, std::function<Sound()>, std::less<>> effects_;  // made again once let go
  std::vector<Waiting> waiting_;  // plays asked for before their sound was made
  bool closing_ = false;
  std::map<std::string, Sound, std::less<>> sounds_;
  std::map<int, Play> plays_;                   // the latest play of each mixing channel
  std::shared_ptr<MusicPlay> music_;            // the hooked track, if any
  std::shared_ptr<const Performance> musicOf_;  // the sound it plays
  int lastPlay_ = 0;
  std::uint64_t played_ = 0;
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
