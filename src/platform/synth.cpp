#include "platform/synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Shortest attack and release: a note never starts or stops with a click.
constexpr double kMinAttack = 0.001;
constexpr double kMinRelease = 0.005;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Voice {
  Wave wave = Wave::Sine;
  double attack = 0.005, decay = 0.2, sustain = 0.7, release = 0.05;
  double volume = 0.5, pan = 0, width = 0.5;
  double fmRatio = 0, fmIndex = 0;
  double vibratoRate = 0, vibratoDepth = 0;
  double beat = 0;       // where the next note starts
  double lastBeats = 1;  // the length of a note written without one
  int lastLine = 0;      // the last line that added notes
};

struct Note {
  int voice;
  double start, beats;  // in beats
  double from, to;      // Hz
};

struct Score {
  double tempo = 120;
  bool loop = false;
  std::vector<Voice> voices;
  std::vector<Note> notes;
};

// One step of a voice's line: a chord of glides (none for a rest), or a bar line.
struct Step {
  std::vector<std::pair<double, double>> tones;  // Hz from, to
  double beats = 0;
  bool bar = false;
};

std::optional<double> number(std::string_view s) {
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// "3", "0.25" or "3/2".
std::optional<double> beatsOf(std::string_view s) {
  const auto slash = s.find('/');
  if (slash == std::string_view::npos) return number(s);
  auto a = number(s.substr(0, slash)), b = number(s.substr(slash + 1));
  if (!a || !b || *b == 0) return std::nullopt;
  return *a / *b;
}

// "a4" is 440 Hz; "c#5", "bb3".
std::optional<double> pitchOf(std::string_view s) {
  static constexpr int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (s.size() < 2 || s[0] < 'a' || s[0] > 'g') return std::nullopt;
  int n = semitone[s[0] - 'a'];
  std::size_t i = 1;
  if (s.size() == 3 && (s[1] == '#' || s[1] == 'b')) n += s[i++] == '#' ? 1 : -1;
  if (i + 1 != s.size() || s[i] < '0' || s[i] > '9') return std::nullopt;
  const int midi = 12 * (s[i] - '0' + 1) + n;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// A word that starts with '#' starts a comment; a sharp inside a word is a pitch's.
std::string_view withoutComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
      return line.substr(0, i);
  return line;
}

class Parser {
 public:
  explicit Parser(std::string_view name) : name_(name) {}

  Score read(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
      const auto end = std::min(text.find('\n', pos), text.size());
      ++line_;
      readLine(withoutComment(text.substr(pos, end - pos)));
      pos = end + 1;
    }
    finish();
    return std::move(score_);
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", name_, line_, what));
  }

  void readLine(std::string_view content) {
    const auto w = words(content);
    if (w.empty()) return;
    if (w[0] == "tempo") {
      if (tempoSet_) fail("the tempo is given twice");
      auto t = w.size() == 2 ? number(w[1]) : std::nullopt;
      if (!t || *t <= 0) fail("tempo wants one positive number of beats a minute");
      score_.tempo = *t;
      tempoSet_ = true;
    } else if (w[0] == "bar") {
      auto b = w.size() == 2 ? beatsOf(w[1]) : std::nullopt;
      if (!b || *b <= 0) fail("bar wants one positive number of beats");
      bar_ = *b;
    } else if (w[0] == "loop") {
      if (w.size() != 1) fail("loop takes nothing after it");
      score_.loop = true;
    } else if (w[0] == "voice") {
      readVoice(w);
    } else {
      auto v = voiceNames_.find(w[0]);
      if (v == voiceNames_.end()) fail(fmt::format("'{}' is no voice defined above", w[0]));
      readNotes(v->second, content.substr(w[0].data() + w[0].size() - content.data()));
    }
  }

  void readVoice(const std::vector<std::string_view>& w) {
    static const std::map<std::string_view, Wave> waves = {{"sine", Wave::Sine},
                                                           {"triangle", Wave::Triangle},
                                                           {"square", Wave::Square},
                                                           {"saw", Wave::Saw},
                                                           {"noise", Wave::Noise}};
    if (w.size() < 3) fail("voice wants a name and a wave");
    const std::string name(w[1]);
    if (name == "tempo" || name == "bar" || name == "loop" || name == "voice")
      fail("a voice cannot be named " + name);
    if (voiceNames_.count(name)) fail(fmt::format("voice '{}' is defined twice", name));
    auto wave = waves.find(w[2]);
    if (wave == waves.end()) fail(fmt::format("'{}' is no wave: sine, triangle, square, saw or noise", w[2]));
    Voice v;
    v.wave = wave->second;
    for (std::size_t i = 3; i < w.size(); ++i) setting(v, w[i]);
    if (v.fmIndex != 0 && v.wave != Wave::Sine) fail("fm is for a sine voice");
    voiceNames_[name] = static_cast<int>(score_.voices.size());
    score_.voices.push_back(v);
  }

  void setting(Voice& v, std::string_view s) {
    struct One {
      std::string_view key;
      double Voice::*field;
      double lo, hi;
    };
    static constexpr One ones[] = {
        {"attack", &Voice::attack, 0, 10},    {"decay", &Voice::decay, 0, 10},
        {"sustain", &Voice::sustain, 0, 1},   {"release", &Voice::release, 0, 10},
        {"volume", &Voice::volume, 0, 1},     {"pan", &Voice::pan, -1, 1},
        {"width", &Voice::width, 0.05, 0.95},
    };
    struct Two {
      std::string_view key;
      double Voice::*first;
      double Voice::*second;
      double hiFirst, hiSecond;
    };
    static constexpr Two twos[] = {
        {"fm", &Voice::fmRatio, &Voice::fmIndex, 16, 10},
        {"vibrato", &Voice::vibratoRate, &Voice::vibratoDepth, 40, 12},
    };
    const auto eq = s.find('=');
    if (eq == std::string_view::npos) fail(fmt::format("'{}' is no setting: write name=value", s));
    const auto key = s.substr(0, eq), value = s.substr(eq + 1);
    for (const One& o : ones) {
      if (o.key != key) continue;
      const auto x = number(value);
      if (!x || *x < o.lo || *x > o.hi) fail(fmt::format("{} wants a number from {} to {}", key, o.lo, o.hi));
      v.*o.field = *x;
      return;
    }
    for (const Two& t : twos) {
      if (t.key != key) continue;
      const auto comma = value.find(',');
      const auto x = number(value.substr(0, comma));
      const auto y = number(comma == std::string_view::npos ? "" : value.substr(comma + 1));
      if (!x || !y || *x < 0 || *y < 0 || *x > t.hiFirst || *y > t.hiSecond)
        fail(fmt::format("{} wants two numbers, up to {} and {}, such as {}=2,1", key, t.hiFirst, t.hiSecond,
                         key));
      v.*t.first = *x;
      v.*t.second = *y;
      return;
    }
    fail(fmt::format("'{}' is no setting of a voice", key));
  }

  void readNotes(int voiceIndex, std::string_view text) {
    std::string spaced;  // brackets become words of their own: "[c5" is "[ c5", "g5]x2" is "g5 ]x2"
    for (char c : text)
      spaced += c == '[' ? std::string_view(" [ ") : c == ']' ? " ]" : std::string_view(&c, 1);
    const auto w = words(spaced);
    Voice& voice = score_.voices[voiceIndex];
    std::size_t i = 0;
    const auto steps = group(w, i, voice, false);
    for (const Step& s : steps) {
      if (s.bar) {
        if (bar_ > 0 && std::fabs(std::remainder(voice.beat, bar_)) > 1e-6)
          fail(fmt::format("a bar line on beat {}, between the bars of {} beats", voice.beat, bar_));
        continue;
      }
      for (auto [from, to] : s.tones) score_.notes.push_back({voiceIndex, voice.beat, s.beats, from, to});
      voice.beat += s.beats;
    }
    voice.lastLine = line_;
  }

  // The steps up to the end of the line or, inside brackets, up to the closing "]xN".
  std::vector<Step> group(const std::vector<std::string_view>& w, std::size_t& i, Voice& voice, bool inside) {
    std::vector<Step> out;
    while (i < w.size()) {
      const auto t = w[i++];
      if (t == "[") {
        auto inner = group(w, i, voice, true);
        const auto times = number(w[i - 1].substr(2));
        if (!times || *times < 1 || *times > 1000 || *times != std::floor(*times))
          fail("a repeat ends in ]xN, N a whole number from 1 to 1000");
        for (int k = 0; k < *times; ++k) out.insert(out.end(), inner.begin(), inner.end());
      } else if (t.starts_with("]")) {
        if (!inside) fail("']' without '['");
        if (!t.starts_with("]x")) fail("a repeat ends in ]xN");
        return out;
      } else if (t == "|") {
        out.push_back({{}, 0, true});
      } else {
        out.push_back(step(t, voice));
      }
    }
    if (inside) fail("'[' without ']xN'");
    return out;
  }

  Step step(std::string_view t, Voice& voice) {
    Step s;
    const auto colon = t.find(':');
    if (colon != std::string_view::npos) {
      auto b = beatsOf(t.substr(colon + 1));
      if (!b || *b <= 0) fail(fmt::format("'{}' wants a positive length after ':'", t));
      voice.lastBeats = *b;
    }
    s.beats = voice.lastBeats;
    const auto tones = t.substr(0, colon);
    if (tones == "r") return s;
    std::size_t start = 0;
    for (;;) {
      const auto plus = tones.find('+', start);
      const auto tone = tones.substr(start, plus == std::string_view::npos ? plus : plus - start);
      const auto arrow = tone.find('>');
      auto from = pitchOf(tone.substr(0, arrow));
      auto to = arrow == std::string_view::npos ? from : pitchOf(tone.substr(arrow + 1));
      if (!from || !to)
        fail(fmt::format("'{}' is no note: write a pitch such as c5, f#4 or bb3, or r", tone));
      s.tones.emplace_back(*from, *to);
      if (plus == std::string_view::npos) break;
      start = plus + 1;
    }
    return s;
  }

  void finish() {
    if (score_.notes.empty()) {
      line_ = std::max(line_, 1);
      fail("the score has no notes");
    }
    if (!score_.loop) return;
    double end = 0;
    for (const Voice& v : score_.voices) end = std::max(end, v.beat);
    for (const Voice& v : score_.voices) {
      if (v.lastLine == 0 || std::fabs(v.beat - end) < 1e-6) continue;
      line_ = v.lastLine;
      fail(fmt::format("this voice ends on beat {}, the loop on beat {}", v.beat, end));
    }
  }

  std::string_view name_;
  int line_ = 0;
  bool tempoSet_ = false;
  double bar_ = 0;
  Score score_;
  std::map<std::string, int, std::less<>> voiceNames_;
};

// A sine over one turn, read with linear interpolation.
class SineTable {
 public:
  static constexpr int kSize = 4096;
  SineTable() {
    for (int i = 0; i <= kSize; ++i) t_[i] = static_cast<float>(std::sin(2 * kPi * i / kSize));
  }
  float operator()(double phase) const {  // phase in turns, above -2
    const double x = (phase + 2) * kSize;
    const auto i = static_cast<unsigned>(x);
    const float f = static_cast<float>(x - i);
    const unsigned k = i & (kSize - 1);
    return t_[k] + (t_[k + 1] - t_[k]) * f;
  }

 private:
  std::array<float, kSize + 1> t_;
};

const SineTable& sine() {
  static const SineTable table;
  return table;
}

// The step that softens a wave's jump into a band-limited one.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// A score made ready to play: every note's place, length and settings, worked out once.
struct Part {
  int voice;
  std::size_t at;            // its first frame within one run through the score
  std::size_t held, length;  // frames held, and held with the release
  std::size_t attack;        // frames
  double decayStep, glideStep;
  double from;  // Hz
  float gainL, gainR;
  std::uint32_t seed;  // of its noise
};

struct Sheet {
  std::vector<Voice> voices;
  std::vector<Part> parts;             // in the score's order, the order in which they are summed
  std::vector<std::uint32_t> byStart;  // the parts by their first frame
  std::size_t frames = 1;              // one run through the score
  bool loop = false;
  float scale = 32767;  // from the mix to 16 bits
};

Sheet sheetOf(const Score& score) {
  Sheet s;
  s.voices = score.voices;
  s.loop = score.loop;
  const double secondsPerBeat = 60 / score.tempo;
  double end = 0;  // seconds
  if (score.loop) {
    for (const Voice& v : score.voices) end = std::max(end, v.beat * secondsPerBeat);
  } else {
    for (const Note& n : score.notes) {
      const Voice& v = score.voices[n.voice];
      end = std::max(end, (n.start + n.beats) * secondsPerBeat + std::max(v.release, kMinRelease));
    }
  }
  s.frames = std::max<std::size_t>(1, std::llround(end * kSampleRate));
  // Music repeats itself: a note played again by the same voice is the same sound, its noise too.
  std::map<std::tuple<int, double, double, double>, std::uint32_t> seeds;
  for (std::size_t k = 0; k < score.notes.size(); ++k) {
    const Note& n = score.notes[k];
    const Voice& v = score.voices[n.voice];
    Part p;
    p.voice = n.voice;
    p.at = static_cast<std::size_t>(std::llround(n.start * secondsPerBeat * kSampleRate)) % s.frames;
    p.held = std::max<std::size_t>(1, std::llround(n.beats * secondsPerBeat * kSampleRate));
    p.length =
        p.held + std::max<std::size_t>(1, std::llround(std::max(v.release, kMinRelease) * kSampleRate));
    p.attack = std::min(p.held,
                        static_cast<std::size_t>(std::llround(std::max(v.attack, kMinAttack) * kSampleRate)));
    p.decayStep = v.decay > 0 ? std::pow(0.001, 1.0 / (v.decay * kSampleRate)) : 0;
    p.glideStep = std::pow(n.to / n.from, 1.0 / p.held);
    p.from = n.from;
    p.gainL = static_cast<float>(v.volume * std::cos((v.pan + 1) * kPi / 4));
    p.gainR = static_cast<float>(v.volume * std::sin((v.pan + 1) * kPi / 4));
    p.seed =
        seeds.try_emplace({n.voice, n.from, n.to, n.beats}, static_cast<std::uint32_t>(k + 1) * 2654435761u)
            .first->second;
    s.parts.push_back(p);
  }
  s.byStart.resize(s.parts.size());
  for (std::uint32_t k = 0; k < s.byStart.size(); ++k) s.byStart[k] = k;
  std::stable_sort(s.byStart.begin(), s.byStart.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return s.parts[a].at < s.parts[b].at; });
  return s;
}

// A note sounding, made a stretch at a time: where its envelope and its wave stand.
struct Tone {
  std::uint32_t part;
  std::size_t done = 0;  // frames made
  std::size_t wait = 0;  // frames of the block being mixed before it starts
  double excess;         // the envelope's height above the sustain level while it decays
  float lastHeld = 0;    // the envelope at the last frame held, where the release starts from
  double freq, phase, fmPhase = 0, vibratoPhase = 0, lowpass = 0;
  std::uint32_t noise;
};

Tone toneOf(const Sheet& s, std::uint32_t part) {
  const Part& p = s.parts[part];
  const Voice& v = s.voices[p.voice];
  Tone t;
  t.part = part;
  t.excess = 1 - v.sustain;
  t.freq = p.from / kSampleRate;
  t.phase = v.wave == Wave::Saw ? 0.5 : 0;
  t.noise = p.seed | 1;
  return t;
}

// A note's loudness, frame by frame: a rise, a fall towards the sustain level while it is held,
// and a fade to silence from wherever it stood when it was let go.
void envelope(const Part& p, const Voice& v, Tone& t, float* out, std::size_t count) {
  const std::size_t release = p.length - p.held;
  for (std::size_t j = 0; j < count; ++j) {
    const std::size_t i = t.done + j;
    if (i < p.attack) {
      out[j] = static_cast<float>(static_cast<double>(i) / p.attack);
    } else if (i < p.held) {
      out[j] = static_cast<float>(v.sustain + t.excess);
      t.excess *= p.decayStep;
    } else {
      const double from = t.lastHeld;
      out[j] = static_cast<float>(from * (1 - (i - p.held + 1.0) / release));
    }
    if (i < p.held) t.lastHeld = out[j];
  }
}

// The note's wave shaped by its envelope in `out`, before panning.
void oscillate(const Part& p, const Voice& v, Tone& t, float* out, std::size_t count) {
  const SineTable& sin = sine();
  const double vibratoAmount = std::exp2(v.vibratoDepth / 12) - 1;
  const double vibratoStep = v.vibratoRate / kSampleRate;
  const double fmDepth = v.fmIndex / (2 * kPi);
  double freq = t.freq, phase = t.phase, fmPhase = t.fmPhase, vibratoPhase = t.vibratoPhase;
  // The wave is chosen once for the stretch, and its loop is compiled for it alone.
  auto run = [&](auto shape) {
    if (p.glideStep == 1 && vibratoAmount == 0) {  // most notes: one pitch all along
      const double dt = std::min(freq, 0.45);
      for (std::size_t j = 0; j < count; ++j) {
        out[j] *= static_cast<float>(shape(dt, out[j]));
        phase += dt;
        if (phase >= 1) phase -= 1;
      }
      return;
    }
    for (std::size_t j = 0; j < count; ++j) {
      if (t.done + j < p.held) freq *= p.glideStep;
      double dt = std::min(freq, 0.45);
      if (vibratoAmount != 0) {
        dt *= 1 + vibratoAmount * sin(vibratoPhase);
        vibratoPhase += vibratoStep;
        if (vibratoPhase >= 1) vibratoPhase -= 1;
      }
      out[j] *= static_cast<float>(shape(dt, out[j]));
      phase += dt;
      if (phase >= 1) phase -= 1;
    }
  };
  switch (v.wave) {
    case Wave::Sine:
      if (fmDepth == 0) {
        run([&](double, float) { return sin(phase); });
      } else {
        run([&](double dt, float env) {
          const double x = sin(phase + fmDepth * env * sin(fmPhase));
          fmPhase += dt * v.fmRatio;
          while (fmPhase >= 1) fmPhase -= 1;
          return x;
        });
      }
      break;
    case Wave::Triangle:
      run([&](double, float) {
        return 1 - 4 * std::fabs((phase < 0.75 ? phase + 0.25 : phase - 0.75) - 0.5);
      });
      break;
    case Wave::Square: {
      const double mean = 2 * v.width - 1;
      run([&](double dt, float) {
        const double fall = phase >= v.width ? phase - v.width : phase + 1 - v.width;
        return (phase < v.width ? 1 : -1) + polyBlep(phase, dt) - polyBlep(fall, dt) - mean;
      });
      break;
    }
    case Wave::Saw:
      run([&](double dt, float) { return 2 * phase - 1 - polyBlep(phase, dt); });
      break;
    case Wave::Noise: {
      std::uint32_t noise = t.noise;
      double lowpass = t.lowpass;
      run([&](double dt, float) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const double w = 2 * kPi * dt;
        const double a = w / (1 + w);
        lowpass += a * (noise / 2147483648.0 - 1 - lowpass);
        return lowpass * std::sqrt((2 - a) / a);  // as loud as white noise, whatever the brightness
      });
      t.noise = noise;
      t.lowpass = lowpass;
      break;
    }
  }
  t.freq = freq;
  t.phase = phase;
  t.fmPhase = fmPhase;
  t.vibratoPhase = vibratoPhase;
}

constexpr std::size_t kBlock = 1024;  // frames mixed at a time

// The next `count` frames of a note on its own, before panning.
void sound(const Sheet& s, Tone& t, float* out, std::size_t count) {
  const Part& p = s.parts[t.part];
  const Voice& v = s.voices[p.voice];
  envelope(p, v, t, out, count);
  oscillate(p, v, t, out, count);
  t.done += count;
}

// Plays a sheet from its start in floats: the notes sounding, summed in the score's order, and a
// loop going on past its end into its start, where what rang past the end is heard.
class Player {
 public:
  explicit Player(const Sheet& sheet) : sheet_(&sheet) {
    if (!sheet.loop) return;
    // What the runs before the first would still have ringing at its start.
    float scratch[kBlock];
    for (std::uint32_t k = 0; k < sheet.parts.size(); ++k) {
      const Part& p = sheet.parts[k];
      for (std::size_t ago = sheet.frames - p.at; ago < p.length; ago += sheet.frames) {
        Tone t = toneOf(sheet, k);
        while (t.done < ago) sound(sheet, t, scratch, std::min(kBlock, ago - t.done));
        tones_.push_back(t);
      }
    }
  }

  // Writes the next `count` frames; past the end of a sound that does not loop, silence.
  void mix(float* left, float* right, std::size_t count) {
    std::fill(left, left + count, 0.0f);
    std::fill(right, right + count, 0.0f);
    while (count > 0) {
      if (at_ == sheet_->frames) {
        if (!sheet_->loop) return;
        at_ = next_ = 0;
      }
      const std::size_t n = std::min({count, kBlock, sheet_->frames - at_});
      mixBlock(left, right, n);
      left += n;
      right += n;
      count -= n;
      at_ += n;
    }
  }

 private:
  void mixBlock(float* left, float* right, std::size_t n) {
    const Sheet& s = *sheet_;
    // A note that starts again goes before its earlier sounding, as a loop's wrapped tail is
    // summed after the note's own start.
    for (; next_ < s.byStart.size() && s.parts[s.byStart[next_]].at < at_ + n; ++next_) {
      const std::uint32_t k = s.byStart[next_];
      Tone t = toneOf(s, k);
      t.wait = s.parts[k].at - at_;
      auto place = std::lower_bound(tones_.begin(), tones_.end(), k,
                                    [](const Tone& a, std::uint32_t part) { return a.part < part; });
      tones_.insert(place, t);
    }
    float note[kBlock];
    for (auto it = tones_.begin(); it != tones_.end();) {
      const Part& p = s.parts[it->part];
      const std::size_t count = std::min(n - it->wait, p.length - it->done);
      sound(s, *it, note, count);
      float* l = left + it->wait;
      float* r = right + it->wait;
      for (std::size_t j = 0; j < count; ++j) {
        l[j] += note[j] * p.gainL;
        r[j] += note[j] * p.gainR;
      }
      it->wait = 0;
      it = it->done == p.length ? tones_.erase(it) : it + 1;
    }
  }

  const Sheet* sheet_;
  std::size_t at_ = 0;    // the next frame within the run
  std::size_t next_ = 0;  // the next part to start, in byStart
  std::vector<Tone> tones_;
};

std::int16_t sampleOf(float x, float scale) {
  const float y = x * scale;
  return static_cast<std::int16_t>(y + (y < 0 ? -0.5f : 0.5f));
}

}  // namespace

struct Performance::State {
  std::shared_ptr<Sheet> sheet;
  Player player;
};

Performance::Performance(std::string_view name, std::string_view score) {
  auto sheet = std::make_shared<Sheet>(sheetOf(Parser(name).read(score)));
  // Weighed first: a louder score is turned down to the peak limit all along.
  Player weigh(*sheet);
  float left[kBlock], right[kBlock];
  float peak = 0;
  for (std::size_t done = 0; done < sheet->frames; done += kBlock) {
    const std::size_t n = std::min(kBlock, sheet->frames - done);
    weigh.mix(left, right, n);
    for (std::size_t i = 0; i < n; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
  }
  sheet->scale = static_cast<float>(32767 * (peak > kPeakLimit ? kPeakLimit / peak : 1));
  state_ = std::make_unique<State>(State{sheet, Player(*sheet)});
}

Performance::Performance(const Performance& other) : state_(std::make_unique<State>(*other.state_)) {}
Performance& Performance::operator=(const Performance& other) {
  state_ = std::make_unique<State>(*other.state_);
  return *this;
}
Performance::Performance(Performance&&) noexcept = default;
Performance& Performance::operator=(Performance&&) noexcept = default;
Performance::~Performance() = default;

std::size_t Performance::frames() const {
  return state_->sheet->frames;
}

bool Performance::loops() const {
  return state_->sheet->loop;
}

void Performance::render(std::int16_t* out, std::size_t frames) {
  const float scale = state_->sheet->scale;
  float left[kBlock], right[kBlock];
  while (frames > 0) {
    const std::size_t n = std::min(kBlock, frames);
    state_->player.mix(left, right, n);
    for (std::size_t i = 0; i < n; ++i) {
      out[2 * i] = sampleOf(left[i], scale);
      out[2 * i + 1] = sampleOf(right[i], scale);
    }
    out += 2 * n;
    frames -= n;
  }
}

Pcm whole(Performance played) {
  Pcm pcm;
  pcm.rate = kSampleRate;
  pcm.samples.resize(played.frames() * 2);
  played.render(pcm.samples.data(), played.frames());
  return pcm;
}

Pcm synthesise(std::string_view name, std::string_view score) {
  return whole(Performance(name, score));
}

}  // namespace platform
