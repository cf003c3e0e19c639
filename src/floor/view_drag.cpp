/*
 * Lets a press drag the shop view and keeps it inside fixed bounds. The press clamps the view,
 * records its position as the anchor and starts the drag; moves clamp again, and a release ends
 * it.
 */
#include "floor/view_drag.h"

#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "stage/clip.h"

namespace salesfloor {

// Each axis is clamped alone: x 400, y 50 becomes 343, 50.
void buildAreaCheck(stage::Clip& view) {
  if (view.x() >= storeclipMaxX)
    view.setX(storeclipMaxX);
  else if (view.x() <= storeclipMinX)
    view.setX(storeclipMinX);
  if (view.y() >= storeclipMaxY)
    view.setY(storeclipMaxY);
  else if (view.y() <= storeclipMinY)
    view.setY(storeclipMinY);
}

namespace {

void keepPosition(SalesFloor& floor) {
  floor.storeclipXpos = floor.storeclip().x();
  floor.storeclipYpos = floor.storeclip().y();
}

}  // namespace

// The press keeps the position too, so that a rack's release compares with where this touch began.
void onStartDrag(SalesFloor& floor, double stageX, double stageY) {
  stage::Clip& view = floor.storeclip();
  buildAreaCheck(view);
  keepPosition(floor);
  // The last two values are extents, 420 across and 220 down.
  const stage::Rect bounds{storeclipMinX, storeclipMinY, storeclipMaxX - storeclipMinX,
                           storeclipMaxY - storeclipMinY};
  view.startDrag({stageX, stageY}, &bounds);
}

void onMoveDrag(SalesFloor& floor) {
  buildAreaCheck(floor.storeclip());
}

void onStopDrag1(SalesFloor& floor) {
  keepPosition(floor);
  floor.storeclip().stopDrag();
}

// The anchor stays as the press set it.
void onStopDrag2(SalesFloor& floor) {
  floor.storeclip().stopDrag();
}

}  // namespace salesfloor
