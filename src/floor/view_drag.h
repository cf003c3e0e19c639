// The shop view follows the finger within its bounds; the day's clock pauses the day and the curtain's
// button resumes it.
#pragma once

namespace stage {
class Clip;
}

namespace salesfloor {

class SalesFloor;

inline constexpr double storeclipMinX = -77, storeclipMaxX = 343;
inline constexpr double storeclipMinY = -110, storeclipMaxY = 110;

// Puts the view back within its bounds (buildAreaCheck).
void buildAreaCheck(stage::Clip& view);
void onStartDrag(SalesFloor& floor, double stageX, double stageY);
void onMoveDrag(SalesFloor& floor);
void onStopDrag1(SalesFloor& floor);  // released on the view: the position is kept
void onStopDrag2(SalesFloor& floor);  // released elsewhere: it is not

}  // namespace salesfloor
