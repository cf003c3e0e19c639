/*
 * Renders music ahead into a ring on one side and copies it out on the other, without a lock.
 * feed() alone advances made_ and hear() alone advances heard_; their difference is what waits in
 * the ring. start_ stays untouched as the copy from which a run can begin afresh.
 */
#include "platform/music.h"

#include <algorithm>
#include <cmath>

namespace platform {

MusicPlay::MusicPlay(int id, const Performance& start, int loops, double volume, std::size_t ahead)
    : id_(id),
      start_(start),
      played_(start),
      runLeft_(start.frames()),
      runsLeft_(static_cast<std::size_t>(std::max(loops, 0))),
      volume_(static_cast<float>(std::clamp(volume, 0.0, 1.0))),
      ring_(new std::int16_t[2 * std::max<std::size_t>(ahead, 1)]),
      ringFrames_(std::max<std::size_t>(ahead, 1)) {}

// Returns the frames made, fewer than asked when the ring is full, the runs are over or the play
// is stopped.
std::size_t MusicPlay::feed(std::size_t frames) {
  std::size_t done = 0;
  while (done < frames && !stopped_.load(std::memory_order_acquire)) {
    if (runLeft_ == 0) {
      if (runsLeft_ == 0) break;
      --runsLeft_;
      runLeft_ = start_.frames();
      // A loop plays on into its start, with what rang past its end; any other starts afresh.
      if (!played_.loops()) played_ = start_;
      // A performance without frames uses up its runs here and ends.
      if (runLeft_ == 0) continue;
    }
    const std::size_t made = made_.load(std::memory_order_relaxed);
    const std::size_t heard = heard_.load(std::memory_order_acquire);
    const std::size_t room = std::min(ringFrames_ - (made - heard), ringFrames_ - made % ringFrames_);
    const std::size_t n = std::min({room, runLeft_, frames - done});
    if (n == 0) break;  // full
    played_.render(ring_.get() + 2 * (made % ringFrames_), n);
    made_.store(made + n, std::memory_order_release);
    runLeft_ -= n;
    done += n;
  }
  return done;
}

void MusicPlay::hear(std::int16_t* out, std::size_t frames) {
  if (stopped_.load(std::memory_order_acquire)) {
    std::fill(out, out + 2 * frames, std::int16_t{0});
    return;
  }
  std::size_t heard = heard_.load(std::memory_order_relaxed);
  while (frames > 0) {
    const std::size_t made = made_.load(std::memory_order_acquire);
    const std::size_t n = std::min({frames, made - heard, ringFrames_ - heard % ringFrames_});
    if (n == 0) break;  // not made yet, or over: silence rather than a wait
    const std::int16_t* from = ring_.get() + 2 * (heard % ringFrames_);
    // Volume is applied here, not in feed(); being at most 1, it cannot push a sample out of 16
    // bits.
    for (std::size_t i = 0; i < 2 * n; ++i)
      out[i] = static_cast<std::int16_t>(std::lround(from[i] * volume_));
    out += 2 * n;
    frames -= n;
    heard += n;
    // Published only after copying, so that feed() does not overwrite frames still being read.
    heard_.store(heard, std::memory_order_release);
  }
  std::fill(out, out + 2 * frames, std::int16_t{0});
}

// Turns bytes into stereo frames of 4 bytes: 4096 bytes are 1024 frames.
void hearMusic(void* play, std::uint8_t* out, int bytes) {
  static_cast<MusicPlay*>(play)->hear(reinterpret_cast<std::int16_t*>(out),
                                      static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t)));
}

}  // namespace platform
