#include "widgets/day_frame.h"

#include <string>

#include "game/mainclip.h"
#include "game/screen.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "widgets/day_scene.h"

namespace widgets {

namespace {

// Where the last scene button sits, and how far the next one sits to its left.
constexpr double barRightX = 740, barStep = 113;

}  // namespace

void forEachDayScene(game::mainclip& game, const std::function<void(stage::Clip& scene, int n)>& fn) {
  for (int n = 21; n <= 24; ++n)
    if (DayScene* s = dayScene(game, n)) fn(s->clip(), n);
}

void dayFrameMenusShow(game::mainclip& game, bool shown) {
  forEachDayScene(game, [shown](stage::Clip& scene, int) {
    for (int m : dayFrameMenus) scene.child("mc_menuclip" + std::to_string(m)).setVisible(shown);
  });
}

void dayFramePauseSignShow(game::mainclip& game, bool shown) {
  forEachDayScene(
      game, [shown](stage::Clip& scene, int) { scene.at("mc_salestimer.mc_pauseclip").setVisible(shown); });
}

void dayFrameCloseTextShow(game::mainclip& game, bool shown) {
  forEachDayScene(
      game, [shown](stage::Clip& scene, int) { scene.at("mc_salestimer.mc_closetext").setVisible(shown); });
}

void dayFrameMatSet(game::mainclip& game, bool paused) {
  forEachDayScene(game, [paused](stage::Clip& scene, int) {
    scene.child("mc_mat_pause").setX(paused ? 0 : dayMatHiddenX);
  });
}

void dayFrameClockSet(game::mainclip& game, double share, double angle) {
  forEachDayScene(game, [share, angle](stage::Clip& scene, int) {
    stage::Clip& clock = scene.child("mc_salestimer");
    clock.child("mc_bar").setScaleY(share);
    clock.child("mc_clockhand").setRotation(angle);
  });
}

void dayFrameCloseButtonSet(game::mainclip& game, int frame) {
  forEachDayScene(game, [&game, frame](stage::Clip& scene, int) {
    stage::Clip& button = scene.child("btn_move1");
    button.gotoAndStop(frame);
    stage::Clip& sign = button.child("mc_salesend");
    if (frame != 2) {
      sign.gotoAndStop(1);
      return;
    }
    sign.gotoAndPlay(2);
    game::languageFrame(game, sign.child("mc_textclip"));
  });
}

void dayFrameEffectPlay(game::mainclip& game, std::string_view effect) {
  forEachDayScene(game, [effect](stage::Clip& scene, int) { scene.child(effect).gotoAndPlay(2); });
}

void dayFrameBarSet(game::mainclip& game, stage::Clip& scene, int n) {
  // On the floor and in the atelier every button keeps its place: the offers of warehouses not owned lie
  // over theirs.
  // Warehouse 1's offer of warehouse 2 lies over the last button the same way.
  const bool floor = n == 21 || n == 22;
  const bool shown[] = {true, true, floor || game.warehouseHoldNum != 0,
                        floor || n == 23 || (game.warehouseHoldNum != 0 && game.warehouseAddHoldNum != 0)};
  // The buttons shown close up to the right end of the bar.
  double x = barRightX;
  for (int k = 5; k >= 2; --k) {
    stage::Clip& button = scene.child("btn_move" + std::to_string(k));
    button.gotoAndStop(19 + k == n ? 2 : 1);
    button.setVisible(shown[k - 2]);
    if (!shown[k - 2]) continue;
    button.setX(x);
    x -= barStep;
  }
}

}  // namespace widgets
