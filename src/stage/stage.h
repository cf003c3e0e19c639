// The stage: an 800 x 480 display tree that steps at 24 frames a second on a fixed clock,
// with timers, tweens and per-frame hooks on the same clock, and pointer and text input.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/clip.h"
#include "stage/text.h"

namespace stage {

constexpr double kWidth = 800;
constexpr double kHeight = 480;
constexpr int kFps = 24;

class Stage;

// A repeating timer on the stage clock. Its destructor ends it.
class Timer {
 public:
  Timer(Stage& stage, int periodMs, int repeatCount = 0);  // 0 repeats: for ever
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void onTick(std::function<void()> fn) { tick_ = std::move(fn); }
  void start();
  void stop();
  void reset();  // stops and zeroes the count
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  int periodMs() const { return periodMs_; }

 private:
  friend class Stage;
  Stage* stage_;
  int periodMs_, repeat_;
  int count_ = 0;
  bool running_ = false;
  std::int64_t dueX24_ = 0;  // due time in ms times the frame rate
  std::uint64_t order_;
  std::function<void()> tick_;
};

// Runs a function every frame step while it lives.
class FrameHook {
 public:
  FrameHook() = default;
  FrameHook(Stage& stage, std::function<void()> fn);
  ~FrameHook();
  FrameHook(FrameHook&& o) noexcept;
  FrameHook& operator=(FrameHook&& o) noexcept;
  explicit operator bool() const { return stage_ != nullptr; }
  void reset();

 private:
  friend class Stage;
  Stage* stage_ = nullptr;
  std::uint64_t id_ = 0;
};

enum class Ease { Linear, In, Out, InOut, Back };
double ease(Ease e, double t);

struct TweenTo {
  std::optional<double> x, y, scale, alpha, rotation;
};

// Where stage errors go: a test fails on them, the game logs them and goes on.
using ErrorSink = std::function<void(const std::string&)>;

class Stage {
 public:
  Stage();
  ~Stage();

  Clip& root() { return *root_; }
  std::shared_ptr<Clip> rootPtr() { return root_; }

  // One fixed step: playing clips advance, then hooks and tweens, then due timers.
  void step();
  std::uint64_t stepCount() const { return step_; }
  std::int64_t elapsedMs() const { return static_cast<std::int64_t>(step_) * 1000 / kFps; }

  // Pointer input in stage coordinates.
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  Clip* hitTop(Point p);  // the clip a tap here would reach, nullptr if none (off the stage: none)
  bool dragging() const { return drag_.clip != nullptr && !drag_.ref.expired(); }
  // Counts the presses so far: a release belongs to the press whose count it shares.
  std::uint64_t pressCount() const { return presses_; }

  // Keyboard focus and text input for one-line fields.
  void focus(Clip* field);
  Clip* focused() {
    if (focus_ && !attached(*focus_)) focus_.reset();  // its field was taken away
    return focus_.get();
  }
  // c is on the stage, below the root, and no timeline dropped it.
  bool attached(const Clip& c) const;
  void textInput(std::string_view utf8);
  void textEditing(std::string_view composition);
  void backspace();
  bool wantsText() { return focused() != nullptr; }

  void tween(Clip& c, TweenTo to, int frames, Ease e = Ease::Out, std::function<void()> done = {});
  void cancelTweens(Clip& c);

  // Words and language.
  Words& words() { return words_; }
  const std::string& language() const { return language_; }
  void setLanguage(std::string lang);
  void setTextMeasure(TextMeasure* m) { measure_ = m; }
  TextMeasure* textMeasure() const { return measure_; }
  // Checks that a text box fits in every language it can show; reports when it cannot.
  void checkFit(const Clip& c);

  // Errors.
  void setErrorSink(ErrorSink s) { sink_ = std::move(s); }
  void report(const std::string& message);
  // Runs fn, and reports a StageError it throws instead of letting it escape.
  void guarded(const std::function<void()>& fn);

  // Nothing changed since the last draw?
  bool dirty() const { return dirty_; }
  void markDirty() { dirty_ = true; }
  void clearDirty() { dirty_ = false; }

  // Unique in the whole program, so that a renderer that draws several stages in turn never takes a
  // picture of one for a picture of another (their art is read in the order each one needs it).
  static std::uint64_t nextPictureId();

 private:
  friend class Clip;
  friend class Timer;
  friend class FrameHook;
  void addPlayer(Clip& c);
  void dispatch(Clip* target, Pointer kind, Point p);
  bool hit(Clip& c, Point p, Clip* nearest, Clip*& fallback, Clip*& out);

  struct Tween {
    std::weak_ptr<Clip> clip;
    double x0, y0, s0, a0, r0;
    TweenTo to;
    int frames, done = 0;
    Ease e;
    std::function<void()> onDone;
  };
  struct Drag {
    Clip* clip = nullptr;
    std::weak_ptr<Clip> ref;
    Point grab;  // parent-space offset from the clip's position to the finger
    bool bounded = false;
    Rect bounds;
  };

  std::shared_ptr<Clip> root_;
  std::uint64_t step_ = 0;
  std::vector<std::weak_ptr<Clip>> players_;
  std::vector<Timer*> timers_;
  std::uint64_t timerOrder_ = 0;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> hooks_;
  std::uint64_t hookIds_ = 0;
  std::vector<Tween> tweens_;
  std::weak_ptr<Clip> pressed_;
  std::uint64_t presses_ = 0;
  Drag drag_;
  std::shared_ptr<Clip> focus_;
  Words words_;
  std::string language_ = "ko";
  TextMeasure* measure_ = nullptr;
  ErrorSink sink_;
  bool dirty_ = true;
  friend void Clip::startDrag(Point, const Rect*);
  friend void Clip::stopDrag();
};

}  // namespace stage
