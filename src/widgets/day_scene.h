// A scene of the business day (21 the sales floor, 22 the atelier, 23 and 24 the warehouses): a screen
// that the day mounts with the other three, sets up once a day and tears down at the day's end. Every
// scene carries the same frame, which the day's clock and close drive on all four together.
#pragma once

#include <memory>
#include <vector>

#include "game/screen.h"

namespace stage {
class Clip;
}

namespace widgets {

class DayScene : public game::Screen {
 public:
  // The day opening's set-up of this scene (salesStoreInitSet and its twins).
  virtual void salesInitSet(game::mainclip& game) {}
  // The day's tear-down of this scene (salesStoreOutSet and its twins).
  virtual void salesOutSet(game::mainclip& game) {}
  // The day's pause (0) freezes the scene's looping clips (customers, workers); the resume (1) plays
  // them again.
  virtual void salesPauseSet(game::mainclip& game, int mode) {}
  // The scene is about to be covered: another scene is shown or a side menu opens over the day.
  virtual void salesSceneLeave(game::mainclip& game) {}
  // The day has armed the frame's controls (bar, side menus, clock, mat) on this scene: a scene whose own
  // rules differ arms them again here.
  virtual void salesFrameArmSet(game::mainclip& game) {}
};

// What a pause stops: every clip playing under the roots given, played again by the resume.
class FrozenClips {
 public:
  void freeze(stage::Clip& root);
  void thaw();

 private:
  std::vector<std::weak_ptr<stage::Clip>> frozen_;
};

// The day scene n (21..24) that the game has built, or nothing.
DayScene* dayScene(game::mainclip& game, int n);

}  // namespace widgets
