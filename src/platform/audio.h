// Sound playback: named PCM sounds, looped music on a channel, and one-shot effects.
// A machine without a sound device plays nothing and reports no error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Performance;  // platform/synth.h

struct Pcm {
  int rate = 44100;                   // frames a second
  std::vector<std::int16_t> samples;  // interleaved stereo
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void add(std::string name, Pcm pcm) = 0;
  // A sound made when the player finds the time, away from the game's thread; a play asked for
  // before it is made starts once it is. Made at once unless the player says otherwise.
  virtual void addMade(std::string name, std::function<Pcm()> make) { add(std::move(name), make()); }
  // Music: made as addMade's sounds are, but only read and weighed then; every play of it is
  // made while it is heard, a little ahead, and a play of it replaces the music playing. A player
  // that keeps sounds whole keeps it whole.
  virtual void addStreamed(std::string name, std::function<Performance()> make);
  // False when the sounds handed to add() are never heard, so that they need not be made.
  virtual bool hears() const { return true; }
  // Starts a sound looped `loops` more times (0: once) at a volume 0..1; returns a channel id, -1 if none.
  virtual int play(std::string_view name, double volume, int loops) = 0;
  virtual void stopChannel(int channel) = 0;
};

// Plays nothing, and remembers what it was asked to play: for tests and scripts.
class RecordingAudio : public Audio {
 public:
  struct Call {
    std::string name;
    double volume;
    int loops;
    int channel;
  };
  void add(std::string name, Pcm) override { names.push_back(std::move(name)); }
  // A recording keeps the names of sounds to be made, and makes none.
  void addMade(std::string name, std::function<Pcm()>) override { names.push_back(std::move(name)); }
  void addStreamed(std::string name, std::function<Performance()>) override {
    names.push_back(std::move(name));
  }
  bool hears() const override { return synthesise; }
  // Scripts, which only ask what was played, set it false and skip making the sounds.
  bool synthesise = true;
  int play(std::string_view name, double volume, int loops) override {
    calls.push_back({std::string(name), volume, loops, ++lastChannel});
    return lastChannel;
  }
  void stopChannel(int channel) override { stopped.push_back(channel); }
  std::vector<std::string> names;
  std::vector<Call> calls;
  std::vector<int> stopped;
  int lastChannel = 0;
};

// SDL_mixer; falls back to silence when no device opens.
std::unique_ptr<Audio> makeSdlAudio();

}  // namespace platform
