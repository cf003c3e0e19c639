// A panel that slides in from the left edge and back: the day scenes' drawers (the atelier's material box,
// cloth desk and rack panel). It eases towards its end by a factor a frame, moving only from the end where
// it last rested, and snaps to an end once it is within two pixels of it.
#pragma once

#include <memory>

namespace stage {
class Clip;
class FrameHook;
}  // namespace stage

namespace widgets {

struct PanelSlide {
  PanelSlide(double closedX, double speed) : xNum1(closedX), currentPosNum(closedX), moveSpeedNum(speed) {}

  double xNum1;            // shut x
  double xNum2 = 0;        // open x
  int isMove = 0;          // 1 while it slides
  double currentPosNum;    // where it rested before the slide under way
  int isDirectionNum = 0;  // 1 shutting, 2 opening
  double moveSpeedNum;

  // Starts a slide (1 shut, 2 open) of the panel; false, and nothing happens, while a slide runs.
  bool start(stage::Clip& panel, int direction);
  // One frame of the slide (what the frame hook runs).
  void step(stage::Clip& panel);
  // Shut at once, at rest, with no motion: whatever it was doing, the next slide can start.
  void snapShut(stage::Clip& panel);
  // The start values: shut, at rest, no direction.
  void reset(stage::Clip& panel);
  bool isOpen(const stage::Clip& panel) const;

  std::shared_ptr<stage::FrameHook> hook;  // the per-frame step, only while it slides
};

}  // namespace widgets
