/*
 * Runs the display tree on a fixed clock and routes pointer and text input to its clips. step()
 * advances playing clips, then hooks, then tweens and lastly due timers, so a later phase sees
 * what an earlier one changed. Pointer input finds its target with hitTop() and passes up through
 * the parents in dispatch(). Timers and hooks register in lists of the stage, which must outlive
 * them; step() walks those lists so that a callback may add or remove entries. Hook, tween, timer
 * and pointer callbacks run through guarded(), which turns a StageError into a report.
 */
#include "stage/stage.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "stage/symbol.h"

namespace stage {

// Each curve gives 1 at t = 1, so a tween ends on its target. Back overshoots on the way: at t =
// 0.5, u is -0.5 and the result about 1.088.
double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Back: {
      const double s = 1.70158, u = t - 1;
      return 1 + u * u * ((s + 1) * u + s);
    }
  }
  return t;
}

// --- Timer ---

Timer::Timer(Stage& stage, int periodMs, int repeatCount)
    : stage_(&stage), periodMs_(periodMs), repeat_(repeatCount), order_(++stage.timerOrder_) {
  stage.timers_.push_back(this);
}

Timer::~Timer() {
  auto& v = stage_->timers_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Timer::start() {
  if (running_) return;
  // A timer that has used up its repeats stays stopped until reset() zeroes the count.
  if (repeat_ > 0 && count_ >= repeat_) return;
  running_ = true;
  const std::int64_t now = static_cast<std::int64_t>(stage_->step_) * 1000;
  // In these units a step is exactly 1000, so nothing is rounded. A period of 100 ms is 2400:
  // started at step 0, the timer is due at 2400, 4800 and 7200 and fires at steps 3, 5 and 8.
  dueX24_ = now + static_cast<std::int64_t>(periodMs_) * kFps;
}

void Timer::stop() {
  running_ = false;
}

void Timer::reset() {
  running_ = false;
  count_ = 0;
}

// --- FrameHook ---

FrameHook::FrameHook(Stage& stage, std::function<void()> fn) : stage_(&stage), id_(++stage.hookIds_) {
  stage.hooks_.emplace_back(id_, std::move(fn));
}

FrameHook::~FrameHook() {
  reset();
}

FrameHook::FrameHook(FrameHook&& o) noexcept : stage_(o.stage_), id_(o.id_) {
  o.stage_ = nullptr;
}

FrameHook& FrameHook::operator=(FrameHook&& o) noexcept {
  if (this != &o) {
    // Ends the hook held so far; otherwise its function would go on running with no owner to stop
    // it.
    reset();
    stage_ = o.stage_, id_ = o.id_;
    o.stage_ = nullptr;
  }
  return *this;
}

// Only blanks the function, because step() may be walking hooks_ by index right now and erasing
// would shift the entries under it.
void FrameHook::reset() {
  if (!stage_) return;
  for (auto& h : stage_->hooks_)
    if (h.first == id_) h.second = nullptr;  // removed at the end of the step
  stage_ = nullptr;
}

// --- Stage ---

Stage::Stage() : root_(std::make_shared<Clip>(*this, "")) {}

Stage::~Stage() = default;

std::uint64_t Stage::nextPictureId() {
  static std::atomic<std::uint64_t> ids{0};
  return ++ids;
}

// The flag mirrors membership in players_. step() clears it when it takes a clip out, so a clip
// that plays again later joins at the end. The weak pointer keeps the list from holding a clip
// alive.
void Stage::addPlayer(Clip& c) {
  if (c.amongPlayers_) return;  // it keeps its place in the order
  c.amongPlayers_ = true;
  players_.push_back(c.weak_from_this());
}

void Stage::step() {
  ++step_;
  // Clips that play, in the order they started. A clip started or jumped in this step waits.
  const auto snapshot = players_;
  for (auto& w : snapshot) {
    auto c = w.lock();
    if (!c || !c->playing_ || c->dropped_ || c->touchedStep_ == step_) continue;
    // The last frame is followed by frame 1.
    const int next = c->frame_ >= c->totalFrames() ? 1 : c->frame_ + 1;
    guarded([&] { c->enterFrame(next, true); });
  }
  players_.erase(std::remove_if(players_.begin(), players_.end(),
                                [](auto& w) {
                                  auto c = w.lock();
                                  if (c && c->playing_ && !c->dropped_) return false;
                                  if (c) c->amongPlayers_ = false;
                                  return true;
                                }),
                 players_.end());

  // Per-frame hooks, then tweens.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    // The copy keeps the function alive if the hook ends itself or a new hook makes hooks_
    // reallocate. The size is read anew on each pass, so a hook added here still runs in this
    // step.
    auto fn = hooks_[i].second;
    if (fn) guarded(fn);
  }
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](auto& h) { return !h.second; }), hooks_.end());

  auto active = std::move(tweens_);
  tweens_.clear();
  std::vector<std::function<void()>> finished;
  for (auto& tw : active) {
    auto c = tw.clip.lock();
    if (!c || c->dropped_) continue;
    ++tw.done;
    // With Ease::Out, x from 0 to 100 in 4 frames gives 43.75, 75, 93.75 and 100.
    const double t = ease(tw.e, double(tw.done) / double(tw.frames));
    if (tw.to.x) c->setX(tw.x0 + (*tw.to.x - tw.x0) * t);
    if (tw.to.y) c->setY(tw.y0 + (*tw.to.y - tw.y0) * t);
    if (tw.to.scale) c->setScale(tw.s0 + (*tw.to.scale - tw.s0) * t);
    if (tw.to.alpha) c->setAlpha(tw.a0 + (*tw.to.alpha - tw.a0) * t);
    if (tw.to.rotation) c->setRotation(tw.r0 + (*tw.to.rotation - tw.r0) * t);
    if (tw.done >= tw.frames) {
      if (tw.onDone) finished.push_back(std::move(tw.onDone));
    } else {
      tweens_.push_back(std::move(tw));
    }
  }
  // Called after all tweens have moved, so a callback sees their new values, and a tween it starts
  // first moves in the next step.
  for (auto& f : finished) guarded(f);

  // Timers due by now, in the order they were made; each fires at most once a step.
  const std::int64_t now = static_cast<std::int64_t>(step_) * 1000;
  // A tick may make or destroy timers, so the loop walks a copy and looks each pointer up in the
  // live list before using it. A timer made by a tick waits for the next step.
  auto timers = timers_;
  std::sort(timers.begin(), timers.end(), [](Timer* a, Timer* b) { return a->order_ < b->order_; });
  for (Timer* t : timers) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;  // gone
    if (!t->running_ || now < t->dueX24_) continue;
    // Counting from the last due time, not from now, keeps late firings from adding up. Due time,
    // count and running state are settled before the tick, so a tick may call reset() and start()
    // itself.
    t->dueX24_ += static_cast<std::int64_t>(t->periodMs_) * kFps;
    ++t->count_;
    if (t->repeat_ > 0 && t->count_ >= t->repeat_) t->running_ = false;
    if (t->tick_) {
      // A tick may destroy its own timer, and tick_ with it.
      auto fn = t->tick_;
      guarded(fn);
    }
  }
}

// Replaces the tweens c already has, whose done callbacks are then not called. Start values are
// taken now, the scale from scaleX() alone. A length of 0 or less becomes one frame.
void Stage::tween(Clip& c, TweenTo to, int frames, Ease e, std::function<void()> done) {
  cancelTweens(c);
  Tween tw{c.weak_from_this(),  c.x(), c.y(), c.scaleX(),     c.alpha(), c.rotation(), to,
           std::max(1, frames), 0,     e,     std::move(done)};
  tweens_.push_back(std::move(tw));
}

void Stage::cancelTweens(Clip& c) {
  tweens_.erase(
      std::remove_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t.clip.lock().get() == &c; }),
      tweens_.end());
}

// --- pointer ---

// Walks the tree from the top. A picture or caption that is not itself a control never takes a
// tap from a control beneath it: it only marks the panel it lies in, which takes the tap when
// nothing of that panel lies beneath. What is wholly faded out takes no tap, as what is hidden.
bool Stage::hit(Clip& c, Point p, Clip* nearest, Clip*& fallback, Clip*& out) {
  // Returning here skips the children too, so the whole subtree is out of reach.
  if (!c.visible_ || c.isMask_ || c.alpha_ <= 0) return false;
  Clip* ni = c.interactive() ? &c : nearest;
  if (c.mask_ && !c.mask_->stageBounds().contains(p)) return false;
  for (auto it = c.children_.rbegin(); it != c.children_.rend(); ++it)
    if (hit(**it, p, ni, fallback, out)) return true;
  if (!ni || !c.hitsOwnContent(p)) return false;
  // The panel marked earlier lies above this clip and does not contain it, so it covers the clip
  // and takes the tap.
  if (fallback && !fallback->contains(*ni)) {
    out = fallback;
    return true;
  }
  // Content of a clip that handles any pointer kind counts as that clip. Otherwise the clip is
  // only marked and the search goes on, so a button of the same panel beneath a caption still gets
  // the tap.
  bool control = &c == ni;
  for (int k = 0; k < static_cast<int>(Pointer::Count); ++k)
    control = control || ni->hasHandler(static_cast<Pointer>(k));
  if (control) {
    out = ni;
    return true;
  }
  if (!fallback) fallback = ni;
  return false;
}

Clip* Stage::hitTop(Point p) {
  // Nothing beyond the stage's edge is in reach. A click in the bars beside the stage in a window of
  // another shape lands there, where controls lie slid aside or parked (the map's far half) and where no
  // dialog's or walkthrough's curtain reaches.
  if (p.x < 0 || p.y < 0 || p.x >= kWidth || p.y >= kHeight) return nullptr;
  Clip *fallback = nullptr, *out = nullptr;
  if (hit(*root_, p, nullptr, fallback, out)) return out;
  return fallback;
}

bool Stage::attached(const Clip& c) const {
  const Clip* top = &c;
  for (const Clip* q = &c; q; q = q->parent_) {
    if (q->dropped_) return false;
    top = q;
  }
  return top == root_.get();
}

// Offers the event to the target and then to its parents until it is stopped. The chain is fixed
// beforehand and owns its clips, so a handler may take one out of the tree without breaking the
// walk.
void Stage::dispatch(Clip* target, Pointer kind, Point p) {
  if (!target) return;
  std::vector<std::shared_ptr<Clip>> chain;
  for (Clip* c = target; c; c = c->parent_) chain.push_back(c->shared_from_this());
  PointerEvent ev{kind, p, target, nullptr, false};
  for (auto& c : chain) {
    const Handler* h = c->handler(kind);
    if (!h || c->dropped_) continue;
    ev.currentTarget = c.get();
    auto fn = *h;  // the handler may re-arm or destroy its own clip
    guarded([&] { fn(ev); });
    if (ev.stopped) break;
  }
}

void Stage::pointerDown(Point p) {
  ++presses_;
  Clip* t = hitTop(p);
  pressed_ = t ? t->weak_from_this() : std::weak_ptr<Clip>{};
  if (t && t->text_ && t->text_->input) focus(t);
  dispatch(t, Pointer::Press, p);
}

void Stage::pointerMove(Point p) {
  if (drag_.clip && (drag_.ref.expired() || !attached(*drag_.clip))) drag_ = {};
  if (auto d = drag_.ref.lock()) {
    Point inParent = d->parent_ ? d->parent_->stageMatrix().inverted().apply(p) : p;
    // The grab offset keeps the same spot under the finger: grabbed at (5, 3), with the finger at
    // (105, 53) in the parent, the clip goes to (100, 50). Bounds limit this position, not the
    // clip's edges.
    double nx = inParent.x - drag_.grab.x, ny = inParent.y - drag_.grab.y;
    if (drag_.bounded) {
      nx = std::clamp(nx, drag_.bounds.x, drag_.bounds.x + drag_.bounds.w);
      ny = std::clamp(ny, drag_.bounds.y, drag_.bounds.y + drag_.bounds.h);
    }
    d->setPos(nx, ny);
  }
  dispatch(hitTop(p), Pointer::Move, p);
}

void Stage::pointerUp(Point p) {
  Clip* t = hitTop(p);
  auto pressed = pressed_.lock();
  pressed_.reset();
  // Release handlers may remove t, which contains(*t) still needs below.
  auto keep = t ? t->shared_from_this() : nullptr;
  dispatch(t, Pointer::Release, p);
  if (pressed && pressed->parent_ == nullptr && pressed.get() != root_.get()) return;  // gone meanwhile
  if (pressed) {
    if (t && pressed->contains(*t))
      dispatch(pressed.get(), Pointer::Click, p);
    else
      dispatch(pressed.get(), Pointer::ReleaseOutside, p);
  }
}

// --- text input ---

void Stage::focus(Clip* field) {
  Clip* old = focus_.get();
  if (old == field) return;
  if (old && old->text_) old->text_->composition.clear(), old->touch();
  // Passing nullptr or a clip that is no input field takes the focus away.
  focus_ = field && field->text_ && field->text_->input ? field->shared_from_this() : nullptr;
  if (focus_) focus_->touch();  // its caret shows
  markDirty();
}

namespace {
std::size_t utf8Count(std::string_view s) {
  std::size_t n = 0;
  // Counts the bytes that begin a character; a Korean syllable of three bytes counts once.
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}
}  // namespace

void Stage::textInput(std::string_view utf8) {
  if (!focused() || !focus_->text_) return;
  auto& tb = *focus_->text_;
  tb.composition.clear();
  for (char ch : utf8)
    if (ch == '\n' || ch == '\r') return;  // one line only
  // Input that would exceed maxChars is refused whole, not cut short; 0 sets no limit.
  std::string next = tb.text + std::string(utf8);
  if (tb.maxChars > 0 && static_cast<int>(utf8Count(next)) > tb.maxChars) return;
  tb.text = std::move(next);
  focus_->touch();
}

void Stage::textEditing(std::string_view composition) {
  if (!focused() || !focus_->text_) return;
  focus_->text_->composition = std::string(composition);
  focus_->touch();
}

void Stage::backspace() {
  if (!focused() || !focus_->text_) return;
  auto& s = focus_->text_->text;
  if (s.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a whole character goes.
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
  focus_->touch();
}

// --- words and fitting ---

void Stage::setLanguage(std::string lang) {
  if (language_ != lang) language_ = std::move(lang), markDirty();
}

// A keyed text is checked in both languages, whichever is current, so a misfit shows before anyone
// switches.
void Stage::checkFit(const Clip& c) {
  const TextBox* tb = c.textBox();
  if (!measure_ || !tb || tb->input || tb->clipped || tb->box.empty()) return;
  auto check = [&](const std::string& text, const char* lang) {
    if (text.empty()) return;
    if (!fitText(*measure_, text, tb->style, tb->box))
      report(c.path() + ": the text \"" + text + "\"" + lang + " does not fit its box of " +
             std::to_string(int(tb->box.w)) + " x " + std::to_string(int(tb->box.h)));
  };
  if (!tb->key.empty()) {
    const Words::Entry* e = words_.find(tb->key);
    if (!e) return report(c.path() + ": no words under the key \"" + tb->key + "\"");
    check(e->ko, " (ko)");
    check(e->en, " (en)");
  } else {
    check(tb->text, "");
  }
}

void Stage::report(const std::string& message) {
  if (sink_) sink_(message);
}

// Exceptions other than StageError pass through to the caller.
void Stage::guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const StageError& e) {
    report(e.what());
  }
}

}  // namespace stage
