// The sound player's mixing, apart from any device: voices of whole sounds and of streamed ones,
// summed at their volumes into 16-bit stereo and clipped. The device's callback calls mix(); the
// game's thread and the sound makers start and stop voices. The lock is held for one start, stop
// or mix at a time, and mix() neither allocates nor frees.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"

namespace platform {

// Stereo frames made ahead by one thread and played by another, with no lock between them.
class Ring {
 public:
  explicit Ring(std::size_t frames);

  // The maker's side: the free stretch up to the ring's end (`frames` long, maybe 0), handed
  // over once written; end() once nothing more comes.
  std::int16_t* space(std::size_t& frames);
  void written(std::size_t frames);
  void end() { ended_.store(true, std::memory_order_release); }

  // The player's side: the stretch ready up to the ring's end, and its hand-back once played.
  const std::int16_t* ready(std::size_t& frames) const;
  void played(std::size_t frames);
  // Nothing more comes and everything made was played.
  bool finished() const;

 private:
  std::unique_ptr<std::int16_t[]> samples_;
  std::size_t frames_;
  std::atomic<std::size_t> written_{0}, played_{0};  // counted from the start, never wrapped
  std::atomic<bool> ended_{false};
};

class Mixer {
 public:
  // Voices grow from `first`, doubling, up to `most`, all of whose room is taken at once.
  explicit Mixer(std::size_t first = 16, std::size_t most = 256);

  // Starts play `id` (above 0) of a whole sound, heard `loops` more times after the first, at
  // volume 0..1. False when every voice is taken.
  bool play(int id, std::shared_ptr<const Pcm> pcm, double volume, int loops);
  // Starts play `id` of a stream, which ends when its ring has finished.
  bool play(int id, std::shared_ptr<Ring> ring, double volume);
  void stop(int id);
  // Stops every play of this sound.
  void stopPlaysOf(const Pcm* pcm);
  std::size_t voices() const;

  // Sums the next `frames` frames of every voice into `out`, interleaved stereo.
  void mix(std::int16_t* out, std::size_t frames);

 private:
  struct Voice {
    int id = 0;  // 0: free
    float volume = 0;
    const Pcm* pcm = nullptr;
    std::size_t at = 0;  // the next frame of a whole sound
    int loopsLeft = 0;
    Ring* ring = nullptr;
    std::shared_ptr<const void> keep;  // what it plays, let go by start and stop, never by mix
  };

  // A free voice, grown if there is room; null when every voice is taken.
  Voice* freeVoice();
  void mixVoice(Voice& v, float* sum, std::size_t frames);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::size_t most_;
};

}  // namespace platform
