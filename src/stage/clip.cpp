/*
 * Builds and runs a tree of clips whose children come from two sources: the placements of a
 * symbol's timeline, and code. A jump to another frame goes through enterFrame, which first makes,
 * drops or tweens the placed children and then runs the frame's actions and script. children_
 * holds both kinds in drawing order, while placed_ and placementOf_ tie a placed child to its
 * placement. Changes to what is drawn end in touch, which raises the revision up to the top clip
 * and marks the stage when that top is its root.
 */
#include "stage/clip.h"

#include <algorithm>

#include "stage/stage.h"
#include "stage/symbol.h"

namespace stage {

namespace {
// One bit for each property in lockedProps_, so that they combine: x and rotation set by code give
// 1 + 16 = 17.
enum Prop : unsigned { PX = 1, PY = 2, PSX = 4, PSY = 8, PROT = 16, PALPHA = 32 };
}

namespace {
std::uint64_t lastRevision = 0;  // one clock for every stage, so that no two clips share a revision
}

Clip::Clip(Stage& stage, std::string name)
    : stage_(&stage), name_(std::move(name)), revision_(++lastRevision) {}

Clip::~Clip() {
  // Others may still hold a child, which would otherwise point at a destroyed parent.
  for (auto& c : children_) c->parent_ = nullptr;
}

std::string Clip::path() const {
  std::vector<const Clip*> chain;
  for (const Clip* c = this; c; c = c->parent_) chain.push_back(c);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // An unnamed top is left out, but an unnamed clip lower down shows: top "", "menu", "" gives
    // "menu.(unnamed)".
    if ((*it)->name_.empty() && (*it)->parent_ == nullptr) continue;
    if (!out.empty()) out += '.';
    out += (*it)->name_.empty() ? std::string("(unnamed)") : (*it)->name_;
  }
  return out.empty() ? std::string("(root)") : out;
}

void Clip::touch() const {
  // Only what is on the stage is drawn: a clip that plays on while taken off it leaves the stage clean.
  // The clip and every clip above it now draw something new.
  const std::uint64_t now = ++lastRevision;
  const Clip* top = this;
  top->revision_ = now;
  while (top->parent_) top = top->parent_, top->revision_ = now;
  if (top == stage_->root_.get()) stage_->markDirty();
}

// A property set to the value it has changes nothing drawn, and leaves the stage as clean as it was.
void Clip::setX(double v) {
  if (x_ != v) x_ = v, touch();
  // Locked even when the value is the same: setX(0) on a clip at 0 still stops the keys from
  // moving it.
  lockedProps_ |= PX;
}
void Clip::setY(double v) {
  if (y_ != v) y_ = v, touch();
  lockedProps_ |= PY;
}
void Clip::setPos(double x, double y) {
  setX(x), setY(y);
}
void Clip::setScaleX(double v) {
  if (sx_ != v) sx_ = v, touch();
  lockedProps_ |= PSX;
}
void Clip::setScaleY(double v) {
  if (sy_ != v) sy_ = v, touch();
  lockedProps_ |= PSY;
}
void Clip::setScale(double v) {
  setScaleX(v), setScaleY(v);
}
void Clip::setRotation(double v) {
  if (rot_ != v) rot_ = v, touch();
  lockedProps_ |= PROT;
}
void Clip::setAlpha(double v) {
  if (alpha_ != v) alpha_ = v, touch();
  lockedProps_ |= PALPHA;
}
// There is no lock here, as keys carry no visibility: the placement's value is used once, when the
// child is made.
void Clip::setVisible(bool v) {
  if (visible_ != v) visible_ = v, touch();
}

Clip* Clip::find(std::string_view name) const {
  // Looks at direct children only; of several with the same name, the lowest in drawing order is
  // found.
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Clip& Clip::child(std::string_view name) const {
  if (Clip* c = find(name)) return *c;
  throw StageError(path() + "." + std::string(name) + " does not exist (frame " + std::to_string(frame_) +
                   ")");
}

Clip* Clip::findAt(std::string_view dotted) const {
  const Clip* c = this;
  // "a.b" looks up a, then b inside it. An empty path gives this clip itself.
  while (!dotted.empty()) {
    auto dot = dotted.find('.');
    auto part = dotted.substr(0, dot);
    c = c->find(part);
    if (!c) return nullptr;
    dotted = dot == std::string_view::npos ? std::string_view{} : dotted.substr(dot + 1);
  }
  return const_cast<Clip*>(c);
}

Clip& Clip::at(std::string_view dotted) const {
  const Clip* c = this;
  while (!dotted.empty()) {
    auto dot = dotted.find('.');
    // child throws from the clip where the search ended, so the message names the part of the path
    // that was found.
    c = &c->child(dotted.substr(0, dot));
    dotted = dot == std::string_view::npos ? std::string_view{} : dotted.substr(dot + 1);
  }
  return const_cast<Clip&>(*c);
}

void Clip::addChild(std::shared_ptr<Clip> c) {
  // Any index past the end means on top; it is cut to the size once the clip has left its old
  // place.
  addChildAt(std::move(c), children_.size() + 1);
}

void Clip::addChildAt(std::shared_ptr<Clip> c, std::size_t index) {
  if (!c || c.get() == this) return;
  if (c->parent_ == this) {  // only a depth change: a placed child stays its timeline's
    setChildIndex(*c, index);
    return;
  }
  if (c->parent_) {
    auto keep = c;  // the old parent's reference goes away next
    // Leaving through removeChild also frees the old timeline's slot, so that timeline no longer
    // tweens or drops the clip.
    c->parent_->removeChild(*c);
    c = keep;
  }
  c->parent_ = this;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), std::move(c));
  touch();
}

void Clip::removeChild(Clip& c) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == &c; });
  if (it == children_.end()) return;
  // A child its timeline placed is no longer the timeline's once taken away.
  if (c.placementOf_ >= 0 && static_cast<std::size_t>(c.placementOf_) < placed_.size() &&
      placed_[c.placementOf_] == &c)
    placed_[c.placementOf_] = nullptr;
  // From here on it counts as added by code: clearChildren of a later parent takes it away too.
  c.placementOf_ = -1;
  c.parent_ = nullptr;
  auto keep = *it;  // destroy after the vector no longer holds it
  children_.erase(it);
  touch();
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

void Clip::clearChildren() {
  // Holds the removed clips to the end, so that none is destroyed while children_ is being walked.
  std::vector<std::shared_ptr<Clip>> gone;
  for (auto it = children_.begin(); it != children_.end();) {
    // Placed children stay, as placed_ still points at them.
    if ((*it)->placementOf_ < 0) {
      (*it)->parent_ = nullptr;
      gone.push_back(*it);
      it = children_.erase(it);
    } else {
      ++it;
    }
  }
  if (!gone.empty()) touch();
}

bool Clip::contains(const Clip& c) const {
  // Starts at c itself, so a clip contains itself.
  for (const Clip* p = &c; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

int Clip::childIndex(const Clip& c) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &c) return static_cast<int>(i);
  return -1;
}

void Clip::setChildIndex(Clip& c, std::size_t index) {
  int i = childIndex(c);
  if (i < 0) return;
  auto keep = children_[i];
  children_.erase(children_.begin() + i);
  // The index counts without the moved clip: in A, B, C, moving A to 2 gives B, C, A. placed_
  // holds pointers and not positions, so a new order does not disturb it.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), keep);
  touch();
}

void Clip::swapChildren(Clip& a, Clip& b) {
  int i = childIndex(a), j = childIndex(b);
  if (i < 0 || j < 0) return;
  std::swap(children_[i], children_[j]);
  touch();
}

// --- timeline ---

int Clip::totalFrames() const {
  // A clip without a symbol has one frame: a jump to 1 is accepted, any other throws.
  return symbol_ ? symbol_->frames : 1;
}

std::string Clip::currentLabel() const {
  if (!symbol_) return {};
  const std::string* label = symbol_->labelOn(frame_, true);
  return label ? *label : std::string{};
}

std::string Clip::frameLabel() const {
  if (!symbol_) return {};
  const std::string* label = symbol_->labelOn(frame_);
  return label ? *label : std::string{};
}

bool Clip::hasLabel(std::string_view label) const {
  return symbol_ && symbol_->frameOf(label);
}

int Clip::labelFrame(std::string_view label) const {
  if (symbol_) {
    if (const int* frame = symbol_->frameOf(label)) return *frame;
  }
  throw StageError(path() + " has no frame labelled \"" + std::string(label) + "\"");
}

void Clip::setPlaying(bool p) {
  if (dropped_) p = false;
  // A single frame has nothing to play. Stopping only clears the flag; the stage's list of players
  // is not changed here.
  playing_ = p && totalFrames() > 1;
  if (playing_) stage_->addPlayer(*this);
}

void Clip::jump(int frame, bool playing) {
  // Checked before anything changes, so a jump that throws leaves the clip as it was.
  if (frame < 1 || frame > totalFrames())
    throw StageError(path() + " has no frame " + std::to_string(frame) + " (it has " +
                     std::to_string(totalFrames()) + ")");
  // Set before the frame is entered, so that the frame has the last word: gotoAndPlay(5) ends
  // stopped if frame 5 holds a stop.
  setPlaying(playing);
  touchedStep_ = stage_->step_;
  // A jump to the current frame changes only whether it plays; its actions and script do not run
  // again.
  if (frame != frame_) enterFrame(frame, true);
}

void Clip::gotoAndStop(int frame) {
  jump(frame, false);
}

void Clip::gotoAndStop(std::string_view label) {
  jump(labelFrame(label), false);
}

void Clip::gotoAndPlay(int frame) {
  jump(frame, true);
}

void Clip::gotoAndPlay(std::string_view label) {
  gotoAndPlay(labelFrame(label));
}

void Clip::play() {
  if (!playing_) touchedStep_ = stage_->step_;
  setPlaying(true);
}

void Clip::stop() {
  setPlaying(false);
}

void Clip::nextFrame() {
  // On the last frame, 10 of 10 say, min(11, 10) stays at 10 and the clip just stops.
  gotoAndStop(std::min(frame_ + 1, totalFrames()));
}

void Clip::setFrameScript(int frame, std::function<void()> fn) {
  for (auto& s : scripts_)
    if (s.first == frame) {
      s.second = std::move(fn);
      return;
    }
  // Nothing runs now, even if the clip stands on that frame: the script waits for the next
  // arrival.
  scripts_.emplace_back(frame, std::move(fn));
}

void Clip::setFrameScript(std::string_view label, std::function<void()> fn) {
  setFrameScript(labelFrame(label), std::move(fn));
}

void Clip::instantiate(const Symbol* sym) {
  // The timeline must be read before the lines below use its placements, swallow and hit area. If
  // reading throws, symbol_ is not yet set.
  if (sym && sym->unread) sym->unread->read(*sym);
  symbol_ = sym;
  frame_ = 1;
  if (!sym) return;
  swallow_ = swallow_ || sym->swallow;
  // Replaces a hit area that the placement gave just before, whereas swallow above is kept if
  // either asks for it.
  if (sym->hitArea) setHitArea(*sym->hitArea);
  // One slot for each placement, at the same index; applyPlacements relies on that.
  placed_.assign(sym->placements.size(), nullptr);
  setPlaying(true);  // a clip plays unless its frame 1 stops it
  enterFrame(1, true);
}

void Clip::enterFrame(int frame, bool runScripts) {
  frame_ = frame;  // the frame's number is not drawn: only what its placements change marks the stage
  // Children come first, so that the frame's script finds those that belong to this frame.
  applyPlacements(frame);
  if (runScripts && !dropped_) runFrameActions(frame);  // a dropped clip never fires again
}

namespace {
double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}
}  // namespace

void Clip::applyPlacements(int frame) {
  if (!symbol_) return;
  const auto& ps = symbol_->placements;
  for (std::size_t i = 0; i < ps.size(); ++i) {
    const Placement& p = ps[i];
    // Both ends count: from 3 to 5 shows on 3, 4 and 5 and goes on 6.
    const bool in = frame >= p.from && frame <= p.to;
    Clip* c = placed_[i];
    if (!in) {
      if (c) {
        placed_[i] = nullptr;
        // Its whole subtree goes quiet even if code still holds a reference to it.
        c->markDropped();
        removeChild(*c);
      }
      continue;
    }
    // A child already in its slot is kept with its own frame and state, also across a jump within
    // the range.
    if (!c) {
      auto fresh = std::make_shared<Clip>(*stage_, p.name);
      // Written to the fields directly: the setters would lock the properties against the keys.
      fresh->x_ = p.x, fresh->y_ = p.y, fresh->sx_ = p.sx, fresh->sy_ = p.sy, fresh->rot_ = p.rot;
      fresh->alpha_ = p.alpha, fresh->visible_ = p.visible, fresh->swallow_ = p.swallow;
      if (p.hitArea) fresh->setHitArea(*p.hitArea);
      if (p.picture) fresh->picture_ = p.picture;
      // Depth: above every child placed from an earlier placement.
      std::size_t at = 0;
      // Code-added children (-1) do not count. For placement 1 among placed 0, a code-added one
      // and placed 2, at is 1: right above placed 0.
      for (std::size_t k = 0; k < children_.size(); ++k)
        if (children_[k]->placementOf_ >= 0 && static_cast<std::size_t>(children_[k]->placementOf_) < i)
          at = k + 1;
      // Linked into the tree before its timeline starts, so that an error there names the full
      // path.
      fresh->parent_ = this;
      fresh->placementOf_ = static_cast<int>(i);
      children_.insert(children_.begin() + static_cast<long>(at), fresh);
      touch();
      placed_[i] = fresh.get();
      c = fresh.get();
      // The clip gets its own copy, so setText on it leaves the text shared by the placement
      // alone.
      if (p.text) c->setTextBox(*p.text);
      c->instantiate(p.symbol);
      if (placed_[i] != c) continue;  // its own frame 1 took it away
    }
    if (p.keys.empty()) continue;
    // Tweened properties between the keys around this frame.
    const Key* k0 = &p.keys.front();
    const Key* k1 = nullptr;
    // Takes the last key at or before the frame and the one after it. With keys on 1, 10 and 20,
    // frame 12 lies between 10 and 20, and t is 2 / 10 = 0.2 before easing. Before the first key
    // or after the last there is no k1, and one key's values hold.
    for (std::size_t k = 0; k < p.keys.size(); ++k) {
      if (p.keys[k].frame <= frame) k0 = &p.keys[k], k1 = k + 1 < p.keys.size() ? &p.keys[k + 1] : nullptr;
    }
    double t = 0;
    if (k1 && frame >= k0->frame)
      t = ease(k0->ease, double(frame - k0->frame) / double(k1->frame - k0->frame));
    auto pick = [&](Key::Value v, double& out, unsigned bit) {
      if (c->lockedProps_ & bit) return;
      // A property that only k0 sets holds its value; one that k0 does not set stays as it is,
      // even if k1 sets it.
      const std::optional<double> a = k0->get(v), b = k1 ? k1->get(v) : std::nullopt;
      const double was = out;
      if (a && b && k1)
        out = lerp(*a, *b, t);
      else if (a)
        out = *a;
      if (out != was) c->touch();
    };
    pick(Key::X, c->x_, PX);
    pick(Key::Y, c->y_, PY);
    pick(Key::SX, c->sx_, PSX);
    pick(Key::SY, c->sy_, PSY);
    pick(Key::Rot, c->rot_, PROT);
    pick(Key::Alpha, c->alpha_, PALPHA);
  }
}

void Clip::runFrameActions(int frame) {
  // The order is stops and plays, then the script, then gotos, so a script can overrule the first
  // and forestall the last.
  const std::vector<Action>* acts = symbol_ ? symbol_->actionsOn(frame) : nullptr;
  if (acts)
    for (auto& a : *acts) {
      if (a.kind == ActionKind::Stop) stop();
      if (a.kind == ActionKind::Play) play();
    }
  for (auto& s : scripts_) {
    if (s.first != frame) continue;
    if (s.second) {
      // The script may take the clip off the tree and with it the last other reference; this one
      // keeps it alive during the call.
      auto keep = shared_from_this();
      auto fn = s.second;  // the script may replace itself
      fn();
    }
    // A frame has at most one script. Going on would also be wrong, since the script may have
    // added to scripts_ and moved its elements.
    break;
  }
  // If the script on frame 5 went to frame 2, the goto of frame 5 no longer applies.
  if (!acts || frame_ != frame || dropped_) return;
  for (auto& a : *acts) {
    const int to = a.label.empty() ? a.frame : labelFrame(a.label);
    // The first goto wins. One that leads to its own frame does not loop, as jump does not enter
    // that frame again.
    if (a.kind == ActionKind::GotoAndPlay) return gotoAndPlay(to);
    if (a.kind == ActionKind::GotoAndStop) return gotoAndStop(to);
  }
}

void Clip::markDropped() {
  dropped_ = true;
  playing_ = false;
  // Takes in code-added children too; nothing here ever clears the flag.
  for (auto& c : children_) c->markDropped();
}

// --- content ---

void Clip::setPicture(std::shared_ptr<const Picture> p) {
  picture_ = std::move(p);
  touch();
}

void Clip::setTextBox(TextBox box) {
  text_ = std::make_unique<TextBox>(std::move(box));
  stage_->checkFit(*this);
  touch();
}

std::string Clip::text() const {
  if (!text_) return {};
  // A key wins over the text and is looked up on each call, so a caption follows a change of
  // language.
  if (!text_->key.empty()) return stage_->words().get(text_->key, stage_->language());
  return text_->text;
}

void Clip::setText(std::string t) {
  if (!text_) throw StageError(path() + " is not a text field");
  // With a key set, equal text is no reason to return: the key must still go, so that the text
  // stops following the language.
  if (text_->key.empty() && text_->text == t) return;
  text_->key.clear();
  text_->text = std::move(t);
  stage_->checkFit(*this);
  touch();
}

void Clip::on(Pointer kind, Handler h) {
  if (!handlers_) handlers_ = std::make_unique<std::array<Handler, static_cast<int>(Pointer::Count)>>();
  (*handlers_)[static_cast<int>(kind)] = std::move(h);
}

void Clip::clearHandlers() {
  handlers_.reset();
}

bool Clip::interactive() const {
  if (swallow_ || (text_ && text_->input)) return true;
  for (int k = 0; k < static_cast<int>(Pointer::Count); ++k)
    if (hasHandler(static_cast<Pointer>(k))) return true;
  return false;
}

// --- geometry ---

Matrix Clip::localMatrix() const {
  return Matrix::compose(x_, y_, sx_, sy_, rot_);
}

Matrix Clip::stageMatrix() const {
  Matrix m = localMatrix();
  // Each parent is applied after what lies below it: x 10 in a parent at x 100 with scale 2 lands
  // at 100 + 2 * 10 = 120.
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect Clip::ownBounds() const {
  Rect r;
  if (picture_) r = r.united(picture_->box);
  if (text_) r = r.united(text_->box);
  if (hasHitArea_) r = r.united(hitArea_);
  return r;
}

Rect Clip::contentBounds() const {
  Rect r = ownBounds();
  // Hidden children add nothing, but this clip's own visible_ is not looked at.
  for (auto& c : children_)
    if (c->visible_) r = r.united(c->localMatrix().applyRect(c->contentBounds()));
  return r;
}

Rect Clip::stageBounds() const {
  return stageMatrix().applyRect(contentBounds());
}

bool Clip::hitTestObject(const Clip& other) const {
  // Compares upright boxes on the stage, so turned clips can hit where only their boxes meet.
  return stageBounds().overlaps(other.stageBounds());
}

bool Clip::hitsOwnContent(Point stagePos) const {
  const Point p = stageMatrix().inverted().apply(stagePos);
  // A hit area stands in for the picture and text, even when smaller; ownBounds instead joins all
  // three.
  if (hasHitArea_) return hitArea_.contains(p);
  return (picture_ && picture_->box.contains(p)) || (text_ && text_->box.contains(p));
}

void Clip::startDrag(Point grabStage, const Rect* bounds) {
  Stage::Drag d;
  d.clip = this;
  d.ref = weak_from_this();
  const Point inParent = parent_ ? parent_->stageMatrix().inverted().apply(grabStage) : grabStage;
  // The offset from the clip's position to the finger, in parent space: a clip at 13, 93 grabbed
  // at 20, 100 keeps 7, 7.
  d.grab = {inParent.x - x_, inParent.y - y_};
  if (bounds) d.bounded = true, d.bounds = *bounds;
  // The stage has one drag, so this replaces one under way.
  stage_->drag_ = d;
}

void Clip::stopDrag() {
  // A drag that another clip has started since goes on.
  if (stage_->drag_.clip == this) stage_->drag_ = {};
}

}  // namespace stage
