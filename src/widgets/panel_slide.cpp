/*
 * Slides a panel between two x positions, one step per frame through a hook that lives as long as
 * the slide. The hook keeps the panel's address, so the panel must outlive it.
 */
#include "widgets/panel_slide.h"

#include "stage/clip.h"
#include "stage/stage.h"

namespace widgets {

bool PanelSlide::start(stage::Clip& panel, int direction) {
  if (isMove == 1) return false;
  isMove = 1;
  isDirectionNum = direction;
  stage::Clip* p = &panel;
  hook = std::make_shared<stage::FrameHook>(panel.stage(), [this, p] { step(*p); });
  return true;
}

void PanelSlide::step(stage::Clip& panel) {
  if (isMove != 1) return;
  double x = panel.x();
  if (isDirectionNum == 2 && currentPosNum == xNum1) {
    x += (xNum2 - x) * moveSpeedNum;
  } else if (isDirectionNum == 1 && currentPosNum == xNum2) {
    x += (xNum1 - x) * moveSpeedNum;
  }
  // With ends -200 and 0 and speed 0.5, x runs -100, -50, -25 and on to -1.5625, which snaps to 0.
  // The snap copies the end itself, so the exact comparisons here and in isOpen hold.
  const double end = x >= xNum1 && x <= xNum1 + 2 ? xNum1 : x >= xNum2 - 2 && x <= xNum2 + 2 ? xNum2 : x;
  panel.setX(end);
  if (end == xNum1 || end == xNum2) {
    currentPosNum = end;
    isMove = 0;
    hook.reset();
  }
}

void PanelSlide::snapShut(stage::Clip& panel) {
  panel.setX(xNum1);
  isMove = 0;
  currentPosNum = xNum1;
  isDirectionNum = 1;
  hook.reset();
}

void PanelSlide::reset(stage::Clip& panel) {
  snapShut(panel);
  isDirectionNum = 0;
}

bool PanelSlide::isOpen(const stage::Clip& panel) const {
  return panel.x() == xNum2;
}

}  // namespace widgets
