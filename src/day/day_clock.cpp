#include "day/day_clock.h"

#include "day/settlement.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/day_frame.h"
#include "widgets/day_scene.h"

namespace day {

using game::mainclip;

namespace {

// The boost of longer hours shows its effect again as the extra hours begin.
constexpr int extraHoursTicks = 120;

void callCustomer(mainclip& game) {
  if (game.costomerAppearSet) game.costomerAppearSet(game);
  // The atelier's desk nudges beginners whose work board is empty.
  if (game.atelierClothDeskHint) game.atelierClothDeskHint(game, 1);
}

void scenesPause(mainclip& game, int mode) {
  for (int n = 21; n <= 24; ++n)
    if (widgets::DayScene* s = widgets::dayScene(game, n)) s->salesPauseSet(game, mode);
}

}  // namespace

void salesTimerStart(mainclip& game) {
  if (game.isSalesStoreNum == 1) return;  // once a day
  const int length = game.currentSalesStoreTimerMaxCount > 0 ? game.currentSalesStoreTimerMaxCount : 270;
  game.tempRotatePlus = 360.0 / length;
  widgets::dayFrameClockSet(game, 1, game.tempRotate);
  game.salesStoreTimerCountNum = length;
  if (stage::Timer* timer = game.salesStoreProgressTimer) {
    timer->onTick([&game] { salesStoreProgressTimerHandler(game); });
    timer->start();
  }
  game.isSalesStoreNum = 1;
  game.salesTimerMode = 1;
  callCustomer(game);
  widgets::dayFramePauseSignShow(game, true);
}

void salesStoreProgressTimerHandler(mainclip& game) {
  if (game.isSalesStoreNum != 1) return;
  --game.salesStoreTimerCountNum;
  ++game.customerIntervalCount;
  if (game.customerIntervalCount == game.customerIntervalNum) {
    game.customerIntervalCount = 0;
    callCustomer(game);
  }
  const int length = game.currentSalesStoreTimerMaxCount > 0 ? game.currentSalesStoreTimerMaxCount : 270;
  game.tempPer = static_cast<double>(game.salesStoreTimerCountNum) / length;
  game.tempRotate += game.tempRotatePlus;
  widgets::dayFrameClockSet(game, game.tempPer, game.tempRotate);
  if (game.salesShopItemUsed[5] == 1 && game.salesStoreTimerCountNum == extraHoursTicks)
    widgets::dayFrameEffectPlay(game, "mc_item5effectclip");
  if (game.salesStoreTimerCountNum <= 0) salesStoreTimerEnd(game);
}

void salesStoreTimerEnd(mainclip& game) {
  game.isSalesStoreNum = 0;
  game.salesTimerMode = 0;
  widgets::dayFramePauseSignShow(game, false);
  widgets::dayFrameMenusShow(game, false);
  const bool owned[] = {game.warehouseHoldNum == 1, game.warehouseAddHoldNum == 1};
  for (int w = 0; w < 2; ++w) {
    widgets::DayScene* s = widgets::dayScene(game, 23 + w);
    if (!s || !owned[w]) continue;
    if (stage::Clip* sign = s->clip().findAt("mc_warehouseclip.mc_closetext")) sign->setVisible(true);
  }
  widgets::dayFrameCloseTextShow(game, true);
  if (game.atelierClothDeskHint) game.atelierClothDeskHint(game, 0);
  game.tempRotate = 0;
  widgets::dayFrameClockSet(game, 0, 0);
  salesStoreTimerRemove(game);
  // Nobody inside at the end: the day can be closed at once; otherwise the last customer out turns them.
  if (!game.salesStoreCustomerEmpty || game.salesStoreCustomerEmpty(game)) salesCloseButtonsOn(game);
}

void salesStoreTimerRemove(mainclip& game) {
  if (stage::Timer* timer = game.salesStoreProgressTimer) {
    timer->onTick(nullptr);
    timer->reset();
  }
  game.isSalesPauseClockNum = 0;
}

void salesTimerPauseProc(mainclip& game, int mode) {
  stage::Timer* clock = game.salesStoreProgressTimer;
  stage::Timer* truck = game.warehouseDeliveryProgressTimer;
  if (mode == 0) {
    if (game.isSalesPauseNum == 1) return;
    game.isSalesPauseNum = 1;
    game.isSalesPauseClockNum = clock && clock->running();
    game.isSalesPauseTruckNum = truck && truck->running();
    if (clock) clock->stop();
    if (truck) truck->stop();
    widgets::dayFrameMatSet(game, true);
    scenesPause(game, 0);
  } else {
    if (game.isSalesPauseNum != 1) return;
    game.isSalesPauseNum = 0;
    if (clock && game.isSalesStoreNum == 1) clock->start();
    if (truck && game.isSalesPauseTruckNum == 1) truck->start();
    game.isSalesPauseClockNum = game.isSalesPauseTruckNum = 0;
    widgets::dayFrameMatSet(game, false);
    scenesPause(game, 1);
    if (game.staffMoveStartProc) game.staffMoveStartProc(game);
  }
  game::gameEffectSound(game, 18);
}

void salesPauseLift(mainclip& game) {
  if (game.isSalesPauseNum != 1) return;
  game.isSalesPauseNum = 0;
  if (game.warehouseDeliveryProgressTimer && game.isSalesPauseTruckNum == 1)
    game.warehouseDeliveryProgressTimer->start();
  game.isSalesPauseClockNum = game.isSalesPauseTruckNum = 0;
  widgets::dayFrameMatSet(game, false);
}

void salesCloseButtonsOn(mainclip& game) {
  if (game.isSalesStoreNum != 0) return;
  widgets::dayFrameCloseButtonSet(game, 2);
  // The question to leave early, shown or still opening, has no more point.
  if (game::messageMCShows(game, "salesend") ||
      (game.isMessageNum == 1 && game.isMessageFrame == "salesend" && game.messageMC->frameName().empty()))
    game::messageMCClose(game);
}

void salesCloseCheckProc(mainclip& game) {
  if (game.isSalesStoreNum != 0 || game.isSalesClosingNum == 1) return;
  game.isSalesClosingNum = 1;
  game::gameBgSoundStop(game, 2);
  if (game.isTutorialModeNum == 1 && game.tutoMCClose) game.tutoMCClose(game);
  game::messageMCOpen(game, "gameresultwait");
  // The atelier's lines stop with the close: the racks it saves hold all they made, and what is still
  // under way goes with the day rather than being finished behind the result, on racks nothing saves.
  if (widgets::DayScene* atelier = widgets::dayScene(game, 22)) atelier->salesPauseSet(game, 0);
  salesCloseDataSaveProc(game);
}

void salesTimerPauseTap(mainclip& game, const stage::Clip& close) {
  game::focus0(game);
  if (game.salesTimerMode != 1 || close.currentFrame() != 1 || game.isTutorialModeNum != 0) return;
  game.salesTimerMode = 0;
  salesTimerPauseProc(game, 0);
}

void salesTimerUnPauseTap(mainclip& game) {
  game::focus0(game);
  if (game.isSalesPauseNum != 1) return;
  // Before the clock's start and after its end there is no clock to run again.
  if (game.isSalesStoreNum == 1) game.salesTimerMode = 1;
  salesTimerPauseProc(game, 1);
}

bool salesDayPausable(mainclip& game) {
  if (game.isSalesPauseNum == 1) return false;
  // The close buttons of the four scenes turn together: the first scene built tells.
  for (int n = 21; n <= 24; ++n)
    if (widgets::DayScene* s = widgets::dayScene(game, n))
      return s->clip().child("btn_move1").currentFrame() == 1;
  return false;
}

void salesDevicePause(mainclip& game) {
  game.salesTimerMode = 0;
  salesTimerPauseProc(game, 0);
}

}  // namespace day
