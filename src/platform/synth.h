// The synthesiser: turns a score, a short text of voices and their notes, into PCM for the
// sound player. Every sound of the game is written this way in assets/sound/.
//
// A score is read line by line; a word that starts with `#` starts a comment.
//
//   tempo 120            beats a minute (120 when not given)
//   bar 4                optional: every `|` must then fall on a multiple of 4 beats
//   loop                 the sound is a loop: it lasts exactly as long as its voices, which must
//                        all end on the same beat, and what rings past the end is heard at the start
//   voice lead square attack=0.01 decay=0.2 sustain=0.6 release=0.1 volume=0.4 pan=-0.3
//   lead c5:1/2 e5 g5:1 | c5+e5+g5:2 r:2 | [c6:1/4 g5]x4 | c4>c6:1
//
// A voice has a wave (sine, triangle, square, saw or noise) and settings: an envelope of
// attack, decay and release in seconds and a sustain level 0..1 (the decay falls by 60 dB
// towards the sustain level); volume 0..1; pan -1 (left) .. 1 (right); width of a square's
// pulse; fm=RATIO,INDEX for a sine whose phase is modulated at RATIO times its pitch (bells,
// keys); vibrato=RATE,SEMITONES. A noise voice's pitch sets the brightness of its noise.
//
// A line that starts with a voice's name adds notes to it, one after the other: a pitch such as
// c5, f#4 or bb3, or several joined by `+` (a chord), or `r` for a rest, or a glide `c4>c6`
// whose pitch slides over the note. `:BEATS` (a number or a fraction) gives the length; a note
// without it lasts as long as the voice's note before. `[ ... ]xN` repeats what it holds N times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio.h"

namespace platform {

constexpr int kSampleRate = 44100;
// The loudest sample of a sound, as a share of full scale; louder scores are turned down to it.
constexpr double kPeakLimit = 0.89;

// A score played from its start a block at a time, so that music is made while it is heard and
// never kept whole. A loop goes on past its end into its start, for ever. A copy plays on from
// where the original stands.
class Performance {
 public:
  // Reads the score and weighs it (one run through it, kept nowhere). Throws std::runtime_error
  // "NAME:LINE: what is wrong" for a malformed score.
  Performance(std::string_view name, std::string_view score);
  Performance(const Performance& other);
  Performance& operator=(const Performance& other);
  Performance(Performance&&) noexcept;
  Performance& operator=(Performance&&) noexcept;
  ~Performance();

  std::size_t frames() const;  // one run through the score
  bool loops() const;
  // The next `frames` frames, interleaved stereo; past the end of a sound that does not loop, silence.
  void render(std::int16_t* out, std::size_t frames);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole sound: a performance run to the end of its first run.
Pcm whole(Performance played);
// The whole sound of a score. Throws as a Performance does.
Pcm synthesise(std::string_view name, std::string_view score);

}  // namespace platform
