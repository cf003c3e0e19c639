// The sound player on an SDL audio device, mixed by our own Mixer in the device's callback.
// Sounds handed over as PCM stay in memory whole; streamed ones (the game's music and effects)
// are made while they play, by a feeder thread that keeps each play's ring up to a second and a
// half ahead of the callback. Every play may
// overlap the others, on voices that grow as needed; a play's id names that play alone. Sounds
// handed over to be made are made by two workers at a low priority, those asked for first; a
// play asked for earlier starts when its sound is ready.
#include <SDL.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/mixer.h"
#include "platform/synth.h"

namespace platform {

namespace {

constexpr int kMakers = 2;
constexpr std::size_t kRingFrames = 1 << 16;  // the most made ahead of a play: 1.5 s
constexpr std::size_t kFeedFrames = 4096;     // made at a time
// The feeder tops up its rings this often, well inside what they hold.
constexpr auto kFeedEvery = std::chrono::milliseconds(250);

// A machine without a sound device.
class SilentAudio : public Audio {
 public:
  void add(std::string, Pcm) override {}
  void addMade(std::string, std::function<Pcm()>) override {}
  void addStreamed(std::string, std::function<Performance()>) override {}
  int play(std::string_view, double, int) override { return -1; }
  void stopChannel(int) override {}
};

// A made sound: whole, or a performance at its start that every play copies.
struct Sound {
  std::shared_ptr<const Pcm> pcm;
  std::shared_ptr<const Performance> music;
};

// A streamed play: its performance, made into its ring by the feeder alone.
struct Stream {
  Stream(int id, const Performance& music, int loops)
      : id(id),
        music(&music),
        played(music),
        left(music.frames() * (static_cast<std::size_t>(std::max(loops, 0)) + 1)) {}
  int id;
  const Performance* music;  // what it plays
  Performance played;
  std::size_t left;  // frames still to make
  std::shared_ptr<Ring> ring = std::make_shared<Ring>(std::min(kRingFrames, left));
  std::atomic<bool> stopped{false};
};

class SdlAudio : public Audio {
 public:
  ~SdlAudio() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // the callback has returned for good
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    feed_.notify_all();
    for (auto& t : makers_) t.join();
    if (feeder_.joinable()) feeder_.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The sounds are mixed at the rate and format they are made in; SDL converts if the device
  // wants another.
  bool open() {
    SDL_AudioSpec want{};
    want.freq = Pcm{}.rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void* mixer, Uint8* out, int bytes) {
      static_cast<Mixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(out),
                                      static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t)));
    };
    want.userdata = &mixer_;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void add(std::string name, Pcm pcm) override {
    std::lock_guard lock(mutex_);
    install(name, Sound{std::make_shared<const Pcm>(std::move(pcm)), nullptr});
  }

  void addMade(std::string name, std::function<Pcm()> make) override {
    toMake(std::move(name), [make = std::move(make)] {
      return Sound{std::make_shared<const Pcm>(make()), nullptr};
    });
  }

  void addStreamed(std::string name, std::function<Performance()> make) override {
    toMake(std::move(name), [make = std::move(make)] {
      return Sound{nullptr, std::make_shared<const Performance>(make())};
    });
  }

  int play(std::string_view name, double volume, int loops) override {
    std::lock_guard lock(mutex_);
    if (sounds_.find(name) == sounds_.end() && makes_.count(name)) {
      // Not made yet: it is made next, and starts then.
      waiting_.push_back({std::string(name), volume, loops, ++lastPlay_});
      for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (*it == name) {
          queue_.erase(it);
          queue_.push_front(std::string(name));
          break;
        }
      return lastPlay_;
    }
    return start(name, volume, loops, ++lastPlay_);
  }

  void stopChannel(int id) override {
    std::lock_guard lock(mutex_);
    std::erase_if(waiting_, [&](const Waiting& w) { return w.id == id; });
    mixer_.stop(id);
    for (auto& s : streams_)
      if (s->id == id) s->stopped = true;
  }

 private:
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
    while (makers_.size() < kMakers) makers_.emplace_back([this] { makeSounds(); });
    wake_.notify_one();
  }

  void install(const std::string& name, Sound sound) {
    auto old = sounds_.find(name);
    if (old != sounds_.end()) {
      if (old->second.pcm) mixer_.stopPlaysOf(old->second.pcm.get());
      for (auto& s : streams_)
        if (s->music == old->second.music.get()) {
          s->stopped = true;
          mixer_.stop(s->id);
        }
      sounds_.erase(old);
    }
    makes_.erase(name);
    sounds_[name] = std::move(sound);
  }

  int start(std::string_view name, double volume, int loops, int id) {
    auto s = sounds_.find(name);
    if (s == sounds_.end()) return -1;
    if (s->second.pcm) return mixer_.play(id, s->second.pcm, volume, loops) ? id : -1;
    auto stream = std::make_shared<Stream>(id, *s->second.music, loops);
    if (!mixer_.play(id, stream->ring, volume)) return -1;
    streams_.push_back(std::move(stream));
    if (!feeder_.joinable()) feeder_ = std::thread([this] { feedStreams(); });
    feed_.notify_one();
    return id;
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
      // What making left behind goes back to the system once everything is made.
      if (queue_.empty()) malloc_trim(0);
    }
  }

  // The feeder: keeps every streamed play's ring full, at the game's own priority, so that the
  // callback never runs dry; a play that ended or stopped is let go.
  void feedStreams() {
    pthread_setname_np(pthread_self(), "sound feeder");
    std::unique_lock lock(mutex_);
    for (;;) {
      std::erase_if(streams_, [](const auto& s) { return s->stopped || s->ring->finished(); });
      if (closing_) return;
      const auto now = streams_;
      lock.unlock();
      for (const auto& s : now) fill(*s);
      lock.lock();
      if (closing_) return;
      if (streams_.empty())
        feed_.wait(lock, [&] { return closing_ || !streams_.empty(); });
      else if (streams_.size() == now.size())  // else a play started while the others were fed
        feed_.wait_for(lock, kFeedEvery);
    }
  }

  static void fill(Stream& s) {
    while (!s.stopped && s.left > 0) {
      std::size_t frames = 0;
      std::int16_t* to = s.ring->space(frames);
      frames = std::min({frames, s.left, kFeedFrames});
      if (frames == 0) return;
      s.played.render(to, frames);
      s.ring->written(frames);
      s.left -= frames;
    }
    if (s.left == 0) s.ring->end();
  }

  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  std::mutex mutex_;              // guards everything below: the workers install what they make
  std::condition_variable wake_;  // the makers'
  std::condition_variable feed_;  // the feeder's
  std::vector<std::thread> makers_;
  std::thread feeder_;
  std::deque<std::string> queue_;  // names to make, the next first
  std::map<std::string, std::function<Sound()>, std::less<>> makes_;
  std::vector<Waiting> waiting_;  // plays asked for before their sound was made
  bool closing_ = false;
  std::map<std::string, Sound, std::less<>> sounds_;
  std::vector<std::shared_ptr<Stream>> streams_;  // the streamed plays, for the feeder
  int lastPlay_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio (%s); playing in silence\n", SDL_GetError());
    return std::make_unique<SilentAudio>();
  }
  auto audio = std::make_unique<SdlAudio>();
  if (!audio->open()) {
    std::fprintf(stderr, "sound: no sound device (%s); playing in silence\n", SDL_GetError());
    audio.reset();  // quits the subsystem
    return std::make_unique<SilentAudio>();
  }
  return audio;
}

}  // namespace platform
