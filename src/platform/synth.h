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

#include <string_view>

#include "platform/audio.h"

namespace platform {

constexpr int kSampleRate = 44100;
// The loudest sample of a sound, as a share of full scale; louder scores are turned down to it.
constexpr double kPeakLimit = 0.89;

// Throws std::runtime_error "NAME:LINE: what is wrong" for a malformed score.
Pcm synthesise(std::string_view name, std::string_view score);

}  // namespace platform
