// A display clip: a node of the display tree with a timeline of numbered, labelled frames,
// children that live on frame ranges, optional content (a picture or a text) and pointer handlers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"
#include "stage/text.h"

namespace stage {

class Stage;
struct Symbol;

// Asking for a child, a label or a picture that does not exist. The message names the path.
class StageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A picture: an SVG document drawn into a box of the clip's local space.
struct Picture {
  std::string name;
  Rect box;
  std::uint64_t id = 0;  // cache key, unique per picture

  // The complete document; its viewBox maps onto `box`. The art library writes its pictures' documents
  // the first time they are asked for (most often to be drawn), so that one never drawn costs little.
  const std::string& svg() const {
    if (write_ && !written_) {
      written_ = true;  // one whose writing fails stays empty, and is not written again
      svg_ = write_();
    }
    return svg_;
  }
  void setSvg(std::string svg) {
    svg_ = std::move(svg);
    write_ = nullptr;
    written_ = false;
  }
  void setSvgWriter(std::function<std::string()> write) {
    svg_.clear();
    write_ = std::move(write);
    written_ = false;
  }
  // Once drawn, a document that can be written again need not stay; one set as it is stays, and so does a
  // broken (empty) one, whose mistake was told once.
  void letGoOfSvg() const {
    if (!write_ || !written_ || svg_.empty()) return;
    std::string().swap(svg_);
    written_ = false;
  }

 private:
  mutable std::string svg_;
  std::function<std::string()> write_;
  mutable bool written_ = false;
};

enum class Pointer { Press, Release, ReleaseOutside, Click, Move, Count };

struct PointerEvent {
  Pointer kind;
  Point stagePos;
  class Clip* target = nullptr;         // the topmost hit
  class Clip* currentTarget = nullptr;  // the clip whose handler runs
  bool stopped = false;
  void stopPropagation() { stopped = true; }
};

using Handler = std::function<void(PointerEvent&)>;

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(Stage& stage, std::string name = {});
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  static std::shared_ptr<Clip> make(Stage& stage, std::string name = {}) {
    return std::make_shared<Clip>(stage, std::move(name));
  }

  Stage& stage() const { return *stage_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Clip* parent() const { return parent_; }
  std::string path() const;  // instance names from the root, joined by "."
  // True once its parent's timeline dropped it: it never plays or fires again.
  bool dropped() const { return dropped_; }

  // Transform. Setting one of these takes the property away from the timeline's tweens.
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return sx_; }
  double scaleY() const { return sy_; }
  double rotation() const { return rot_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPos(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);
  void setRotation(double v);
  void setAlpha(double v);
  void setVisible(bool v);

  // Tree.
  Clip& child(std::string_view name) const;  // throws StageError naming the path
  Clip* find(std::string_view name) const;   // nullptr when missing
  Clip& at(std::string_view dotted) const;   // "a.b.c" below this clip; throws
  Clip* findAt(std::string_view dotted) const;
  void addChild(std::shared_ptr<Clip> c);  // on top; moves it from any parent
  void addChildAt(std::shared_ptr<Clip> c, std::size_t index);
  void removeChild(Clip& c);
  void removeFromParent();
  void clearChildren();                // removes the children that code added; fine on an empty holder
  bool contains(const Clip& c) const;  // c is this clip or below it
  int childIndex(const Clip& c) const;
  void setChildIndex(Clip& c, std::size_t index);
  void swapChildren(Clip& a, Clip& b);
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  std::shared_ptr<Clip> ptr() { return shared_from_this(); }

  // Timeline. Frames count from 1.
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  std::string currentLabel() const;  // the label of the current frame or the latest one before it
  std::string frameLabel() const;    // the label of the current frame itself, "" if none
  bool hasLabel(std::string_view label) const;
  int labelFrame(std::string_view label) const;  // throws when missing
  bool isPlaying() const { return playing_; }
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void play();
  void stop();
  void nextFrame();
  // The code that runs each time the clip arrives on a frame. Setting it again replaces it.
  void setFrameScript(int frame, std::function<void()> fn);
  void setFrameScript(std::string_view label, std::function<void()> fn);
  const Symbol* symbol() const { return symbol_; }

  // Content.
  void setPicture(std::shared_ptr<const Picture> p);
  const std::shared_ptr<const Picture>& picture() const { return picture_; }
  TextBox* textBox() { return text_.get(); }
  const TextBox* textBox() const { return text_.get(); }
  void setTextBox(TextBox box);
  // The text shown (a field's own text, or its caption in the stage's language).
  std::string text() const;
  void setText(std::string t);  // throws when the clip has no text box

  // Pointer handlers; arming again replaces the handler.
  void on(Pointer kind, Handler h);
  void onPress(Handler h) { on(Pointer::Press, std::move(h)); }
  void onRelease(Handler h) { on(Pointer::Release, std::move(h)); }
  void onReleaseOutside(Handler h) { on(Pointer::ReleaseOutside, std::move(h)); }
  void onClick(Handler h) { on(Pointer::Click, std::move(h)); }
  void onMove(Handler h) { on(Pointer::Move, std::move(h)); }
  void clearHandlers();
  bool hasHandler(Pointer kind) const { return handler(kind) != nullptr; }
  // The handler for that kind, null when there is none.
  const Handler* handler(Pointer kind) const {
    return handlers_ && (*handlers_)[static_cast<int>(kind)] ? &(*handlers_)[static_cast<int>(kind)]
                                                             : nullptr;
  }
  // Panels, curtains and overlays take every tap on what they cover.
  void setSwallow(bool s) { swallow_ = s; }
  bool swallows() const { return swallow_; }
  void setHitArea(Rect r) {
    hitArea_ = r;
    hasHitArea_ = true;
  }
  // The hit area on the stage; empty without one.
  Rect stageHitArea() const { return hasHitArea_ ? stageMatrix().applyRect(hitArea_) : Rect{0, 0, 0, 0}; }
  bool interactive() const;

  // Masks: only the parts inside the mask clip's shapes show (and take taps).
  void setMask(Clip* mask) {
    if (mask) mask->isMask_ = true, mask->touch();  // a mask is no longer drawn itself
    mask_ = mask;
    touch();
  }
  Clip* mask() const { return mask_; }
  bool isMask() const { return isMask_; }  // a mask is not drawn itself

  // Rises whenever something this clip or a clip below it draws may have changed (a property, the
  // content, the children or their order), and differs between any two clips ever made: a renderer
  // that finds it as it was lays the clip's part of the picture as it laid it before.
  std::uint64_t revision() const { return revision_; }

  // Geometry.
  Matrix localMatrix() const;
  Matrix stageMatrix() const;
  Rect ownBounds() const;      // own content and hit area, local space
  Rect contentBounds() const;  // own and visible children's content, local space
  Rect stageBounds() const;    // contentBounds in stage space
  bool hitTestObject(const Clip& other) const;
  bool hitsOwnContent(Point stagePos) const;

  // Dragging with a grab offset, inside optional bounds for the clip's position (parent space).
  void startDrag(Point grabStage, const Rect* bounds = nullptr);
  void stopDrag();

 private:
  friend class Stage;
  friend class Library;
  void touch() const;
  void jump(int frame, bool playing);
  void enterFrame(int frame, bool runScripts);
  void applyPlacements(int frame);
  void runFrameActions(int frame);
  void markDropped();
  void setPlaying(bool p);
  void instantiate(const Symbol* sym);

  Stage* stage_;
  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<std::shared_ptr<Clip>> children_;
  double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
  bool visible_ = true;
  unsigned lockedProps_ = 0;  // transform properties that code has taken over

  const Symbol* symbol_ = nullptr;
  std::vector<Clip*> placed_;  // one per placement of the symbol, null while off its range
  int placementOf_ = -1;       // index in the parent's symbol, -1 for code-added children
  int frame_ = 1;
  bool playing_ = false;
  bool dropped_ = false;
  std::uint64_t touchedStep_ = 0;
  mutable std::uint64_t revision_;
  bool amongPlayers_ = false;  // in the stage's list of clips that play
  std::vector<std::pair<int, std::function<void()>>> scripts_;

  std::shared_ptr<const Picture> picture_;
  std::unique_ptr<TextBox> text_;
  // Made for the few clips that take a finger, so that the many that do not carry none.
  std::unique_ptr<std::array<Handler, static_cast<int>(Pointer::Count)>> handlers_;
  bool swallow_ = false;
  bool hasHitArea_ = false;
  Rect hitArea_;
  Clip* mask_ = nullptr;
  bool isMask_ = false;
};

}  // namespace stage
