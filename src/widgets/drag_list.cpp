/*
 * Tells a drag from a tap with two notes taken at the press: where the strip stood and which slot
 * was hit. The button's release checks both through isTap. The handlers capture this, so the list
 * must stay at its address while they are set.
 */
#include "widgets/drag_list.h"

#include <algorithm>
#include <cmath>

#include "stage/clip.h"

namespace widgets {

namespace {
constexpr double tapDistance = 6;
}

// The ends may come in either order: 0 and -300 are kept as -300..0, since std::clamp needs the
// lower bound first.
DragList::DragList(stage::Clip& strip, Axis axis, double from, double to, double fixed)
    : strip_(strip), axis_(axis), from_(std::min(from, to)), to_(std::max(from, to)), fixed_(fixed) {
  pressedAt_ = position();
}

double DragList::position() const {
  return axis_ == Axis::Horizontal ? strip_.x() : strip_.y();
}

void DragList::moveTo(double p) {
  p = std::clamp(p, from_, to_);
  if (axis_ == Axis::Horizontal)
    strip_.setPos(p, fixed_);
  else
    strip_.setPos(fixed_, p);
  // Moves made by code must not count as dragging, or a tap under way would be refused.
  pressedAt_ = p;
}

void DragList::listen() {
  if (listening_) return;
  listening_ = true;
  strip_.onPress([this](stage::PointerEvent& e) {
    pressedAt_ = position();
    const stage::Rect bounds = axis_ == Axis::Horizontal ? stage::Rect{from_, fixed_, to_ - from_, 0}
                                                         : stage::Rect{fixed_, from_, 0, to_ - from_};
    strip_.startDrag(e.stagePos, &bounds);
  });
  auto drop = [this](stage::PointerEvent&) { strip_.stopDrag(); };
  strip_.onRelease(drop);
  strip_.onReleaseOutside(drop);
}

void DragList::stop() {
  if (!listening_) return;
  listening_ = false;
  strip_.stopDrag();
  strip_.on(stage::Pointer::Press, nullptr);
  strip_.on(stage::Pointer::Release, nullptr);
  strip_.on(stage::Pointer::ReleaseOutside, nullptr);
}

bool DragList::isTap(int slot) const {
  // From 100 to 95 is 5, still a tap; to 94 is 6, a drag.
  const double moved = listening_ ? std::abs(position() - pressedAt_) : 0;
  return moved < tapDistance && pressedSlot_ == slot;
}

void DragList::armSlot(stage::Clip& button, int slot, std::function<void(int)> onTap,
                       std::function<void()> onPress, std::function<void()> onRelease) {
  button.onPress([this, slot, onPress](stage::PointerEvent&) {
    if (onPress) onPress();
    pressedSlot_ = slot;
  });
  button.onRelease([this, slot, onTap = std::move(onTap), onRelease](stage::PointerEvent&) {
    if (onRelease) onRelease();
    if (isTap(slot) && onTap) onTap(slot);
  });
}

}  // namespace widgets
