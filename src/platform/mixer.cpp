/*
 * Mixes voices into 16-bit stereo and passes streamed frames between threads. A Ring has one maker
 * and one player, each advancing its own counter and reading the other's, so it needs no lock. The
 * Mixer's voices are guarded by its mutex: play() fills a free one, mix() adds each into a float
 * buffer and marks it free when it ends. An ended voice keeps its sound until a later start or
 * stop releases it, which keeps freeing out of mix().
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Bounds the stack buffer in mix(): 512 stereo frames are 1024 floats, 4 KB.
constexpr std::size_t kChunk = 512;  // frames summed at a time

}  // namespace

Ring::Ring(std::size_t frames) : samples_(new std::int16_t[frames * 2]), frames_(frames) {}

std::int16_t* Ring::space(std::size_t& frames) {
  const std::size_t w = written_.load(std::memory_order_relaxed);
  const std::size_t p = played_.load(std::memory_order_acquire);
  // With 8 frames, 10 written and 5 played, 3 are free and 6 remain to the end from index 2, so 3
  // are offered.
  frames = std::min(frames_ - (w - p), frames_ - w % frames_);
  return samples_.get() + 2 * (w % frames_);
}

void Ring::written(std::size_t frames) {
  // The release makes the samples visible to the player before the count that announces them.
  written_.store(written_.load(std::memory_order_relaxed) + frames, std::memory_order_release);
}

const std::int16_t* Ring::ready(std::size_t& frames) const {
  const std::size_t p = played_.load(std::memory_order_relaxed);
  const std::size_t w = written_.load(std::memory_order_acquire);
  frames = std::min(w - p, frames_ - p % frames_);
  return samples_.get() + 2 * (p % frames_);
}

void Ring::played(std::size_t frames) {
  played_.store(played_.load(std::memory_order_relaxed) + frames, std::memory_order_release);
}

bool Ring::finished() const {
  // The end flag is read first: once it is seen, the written count is final, and no last stretch
  // is missed.
  return ended_.load(std::memory_order_acquire) &&
         played_.load(std::memory_order_relaxed) == written_.load(std::memory_order_acquire);
}

Mixer::Mixer(std::size_t first, std::size_t most) : most_(most) {
  // Taking all the room now means that later growth does not allocate or move voices under the
  // lock.
  voices_.reserve(most);
  voices_.resize(std::min(first, most));
}

Mixer::Voice* Mixer::freeVoice() {
  for (Voice& v : voices_)
    if (v.id == 0) return &v;
  if (voices_.size() == most_) return nullptr;
  const std::size_t count = voices_.size();
  voices_.resize(std::min(std::max<std::size_t>(1, count * 2), most_));  // within the room reserved
  return &voices_[count];
}

bool Mixer::play(int id, std::shared_ptr<const Pcm> pcm, double volume, int loops) {
  // Declared before the lock, so destroyed after it: freeing a large sound does not hold up mix().
  std::shared_ptr<const void> old;  // let go after the lock
  std::lock_guard lock(mutex_);
  Voice* v = freeVoice();
  if (!v) return false;
  old = std::move(v->keep);
  *v = Voice{id,
             static_cast<float>(std::clamp(volume, 0.0, 1.0)),
             pcm.get(),
             0,
             std::max(loops, 0),
             nullptr,
             std::move(pcm)};
  return true;
}

bool Mixer::play(int id, std::shared_ptr<Ring> ring, double volume) {
  std::shared_ptr<const void> old;
  std::lock_guard lock(mutex_);
  Voice* v = freeVoice();
  if (!v) return false;
  old = std::move(v->keep);
  *v =
      Voice{id, static_cast<float>(std::clamp(volume, 0.0, 1.0)), nullptr, 0, 0, ring.get(), std::move(ring)};
  return true;
}

void Mixer::stop(int id) {
  std::shared_ptr<const void> old;
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.id == id && id != 0) {
      v.id = 0;
      old = std::move(v.keep);
    }
}

void Mixer::stopPlaysOf(const Pcm* pcm) {
  std::vector<std::shared_ptr<const void>> old;
  old.reserve(most_);  // nothing is allocated under the lock
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.pcm == pcm && v.keep) {
      v.id = 0;
      old.push_back(std::move(v.keep));
    }
}

std::size_t Mixer::voices() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void Mixer::mixVoice(Voice& v, float* sum, std::size_t frames) {
  std::size_t done = 0;
  // Goes round again when a ring's stretch stops at its end or a sound loops, until the chunk is
  // full or the voice is over.
  while (done < frames && v.id != 0) {
    std::size_t n = 0;
    const std::int16_t* from = nullptr;
    if (v.ring) {
      from = v.ring->ready(n);
      if (n == 0) {  // not made yet: it waits rather than skips
        if (v.ring->finished()) v.id = 0;
        return;
      }
    } else {
      n = v.pcm->samples.size() / 2 - v.at;
      from = v.pcm->samples.data() + 2 * v.at;
    }
    n = std::min(n, frames - done);
    float* to = sum + 2 * done;
    for (std::size_t i = 0; i < 2 * n; ++i) to[i] += from[i] * v.volume;
    done += n;
    if (v.ring) {
      v.ring->played(n);
      continue;
    }
    v.at += n;
    if (v.at * 2 < v.pcm->samples.size()) continue;
    // A loop starts again at once, so that it is seamless.
    v.at = 0;
    // With loopsLeft 2 the ends see 2, 1 and 0, so the sound is heard three times. An empty sound
    // ends at once.
    if (v.loopsLeft-- == 0 || v.pcm->samples.empty()) v.id = 0;
  }
}

void Mixer::mix(std::int16_t* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  float sum[2 * kChunk];
  while (frames > 0) {
    const std::size_t n = std::min(frames, kChunk);
    std::fill(sum, sum + 2 * n, 0.0f);
    for (Voice& v : voices_)
      if (v.id != 0) mixVoice(v, sum, n);
    for (std::size_t i = 0; i < 2 * n; ++i) {
      // Clipped after the sum, not voice by voice: 20000 + 20000 - 15000 comes out as 25000,
      // untouched.
      const float y = std::clamp(sum[i], -32768.0f, 32767.0f);
      // The cast drops the fraction, so half is added away from zero: -3.7 becomes -4.2, then -4.
      out[i] = static_cast<std::int16_t>(y + (y < 0 ? -0.5f : 0.5f));
    }
    out += 2 * n;
    frames -= n;
  }
}

}  // namespace platform
