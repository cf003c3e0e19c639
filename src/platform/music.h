// Music heard while it is made: a track's performance is made ahead into a ring by one thread
// (the sound player's feeder) and heard from it by another (SDL_mixer's music hook), with no lock
// between them. The hook neither allocates nor waits.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/synth.h"

namespace platform {

class MusicPlay {
 public:
  // Heard `loops` more times after the first run, at volume 0..1, made up to `ahead` frames
  // before it is heard.
  MusicPlay(int id, const Performance& start, int loops, double volume, std::size_t ahead);

  int id() const { return id_; }

  // The feeder's side: makes at most `frames` more into the ring's free room and says how many
  // it made: 0 when the ring is full, everything was made or the play stopped.
  std::size_t feed(std::size_t frames);
  // Any thread: nothing more is heard.
  void stop() { stopped_.store(true, std::memory_order_release); }

  // The hook's side: the next `frames` frames into `out`, interleaved stereo at the play's
  // volume; silence where nothing is made yet, past the end and once stopped.
  void hear(std::int16_t* out, std::size_t frames);

 private:
  int id_;
  Performance start_;  // where a run starts again, for a score that does not loop itself
  Performance played_;
  std::size_t runLeft_;   // frames of the current run still to make
  std::size_t runsLeft_;  // runs after the current one
  float volume_;
  std::unique_ptr<std::int16_t[]> ring_;
  std::size_t ringFrames_;
  std::atomic<std::size_t> made_{0}, heard_{0};  // counted from the start, never wrapped
  std::atomic<bool> stopped_{false};
};

// SDL_mixer's music hook: `play` is a MusicPlay, `out` 16-bit stereo `bytes` long.
void hearMusic(void* play, std::uint8_t* out, int bytes);

}  // namespace platform
