// A strip of buttons that the player drags along one axis inside fixed bounds, from a press anywhere on it to
// the release over it or outside it, with no inertia. Its buttons answer the release, and only a tap: the
// release over the button that was pressed, with the strip moved by less than 6 since the press (any
// distance counts as none while the strip does not drag).
#pragma once

#include <functional>

namespace stage {
class Clip;
}

namespace widgets {

class DragList {
 public:
  enum class Axis { Horizontal, Vertical };
  // The strip's position along the axis stays between `from` and `to`; the other coordinate stays `fixed`.
  DragList(stage::Clip& strip, Axis axis, double from, double to, double fixed);

  // Dragging on and off (the strip's own press and release handlers come and go with it).
  void listen();
  void stop();
  bool listening() const { return listening_; }

  // Arms button `slot` of the strip: its press records it (and also starts the drag, as the press bubbles
  // on to the strip), its release calls onTap(slot) when the release is a tap. `onPress` runs first on
  // every press (the screen's focus), `onRelease` first on every release.
  void armSlot(stage::Clip& button, int slot, std::function<void(int slot)> onTap,
               std::function<void()> onPress = nullptr, std::function<void()> onRelease = nullptr);

  // The strip's position along the axis at the last press on it, and the button last pressed (0 none).
  double pressedAt() const { return pressedAt_; }
  int pressedSlot() const { return pressedSlot_; }
  // Whether a release over button `slot` now is a tap.
  bool isTap(int slot) const;
  // Moves the strip along its axis (inside its bounds) and takes that as the position of the last press.
  void moveTo(double position);
  double position() const;

 private:
  stage::Clip& strip_;
  Axis axis_;
  double from_, to_, fixed_;
  bool listening_ = false;
  double pressedAt_ = 0;
  int pressedSlot_ = 0;
};

}  // namespace widgets
