// The map (menu 1): the hub between business days. Two pages of nine areas that slide sideways, the
// marker over the boutique's area, the boutique button into the day, and the buttons of every other menu.
#pragma once

#include <string>

#include "game/menu_slide.h"
#include "game/screen.h"
#include "stage/stage.h"

namespace hub {

class MapScreen : public game::Screen, public game::MenuSlideOwner {
 public:
  explicit MapScreen(game::mainclip& game);

  void open(game::mainclip& game) override { mapInitSet(); }
  void leave(game::mainclip& game) override { mapOutSet(); }
  void mcMenuclipMove(int menuNum) override;

  void mapInitSet();
  void mapOutSet();
  // Marks the current area, the reachable and the locked ones, and places the cursor.
  void mapAreaSet();
  // Slides to the page of the current area.
  void mapAreaViewSet();
  void stageMoveStart(int page);
  // A press on area n: the day, the move, a look ahead or a branch.
  void mcAreaProc(int n);
  // A press on a menu button; ignored while the map slides or another button's slide runs.
  void mcMenuclipProc(int n);
  // The boutique: the day's preparation.
  void mcMenuclipSalesMove();
  void mcNextareaMove();
  // The mailbox's mark: it beats while mail waits.
  void mailboxMarkSet();

  int isMove() const { return isMove_; }
  double currentPosNum() const { return currentPosNum_; }
  // A menu button was pressed and its slide has not yet called back.
  bool menuSliding() const { return menuSliding_; }

 private:
  void varInit();
  void gameLanguageMapSet();
  void gotoShopMenuUnlockLevelCheck();
  void stagemapMove();
  void stageMoveStop(double x);
  void stageRemoveListener() { slide_.reset(); }
  stage::Clip& menuButton(int n);

  game::mainclip& game_;
  int isMove_ = 0;
  double currentPosNum_ = 0;
  int isDirectionNum_ = 0;
  double xNum1_ = 0, xNum2_ = -800;
  double moveSpeedNum_ = 0.45;
  bool menuSliding_ = false;
  stage::FrameHook slide_;
};

// One frame of a page slide: the map covers the share of what is left to its target, and lands on it
// once within 2 px.
double stagemapStep(double x, double target, double share);

}  // namespace hub
