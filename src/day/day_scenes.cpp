/*
 * Mounts the four scenes of a business day, numbered 21 to 24, in their holder clips, shows one at
 * a time, wires the controls of their frames and takes everything down again. mapStoreMenuNum
 * holds the number of the scene shown; the tap handlers use it to find the scene that must hear of
 * a move or a menu. Opening mounts the scenes, then sets them up, then arms their controls, while
 * closing lets them clean up before the day's numbers are reset and the clips detached. Scene
 * lookups may come back null and are checked.
 */
#include "day/day_scenes.h"

#include <string>

#include "data/unlocks.h"
#include "day/day_clock.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "stage/clip.h"
#include "widgets/day_frame.h"
#include "widgets/day_scene.h"

namespace day {

using game::mainclip;

namespace {

// Tutorials count from 1 and the list from 0, so tutorial 2 reads entry 1. A number past the end
// of the list counts as not done.
bool tutorialDone(const mainclip& game, int k) {
  const auto i = static_cast<std::size_t>(k - 1);
  return i < game.tutorialDataInfoArray.size() && game.tutorialDataInfoArray[i] == 1;
}

// The first tutorial that the scene now shown offers, 0 for none.
int sceneTutorial(const mainclip& game, int scene) {
  // A tutorial or story already running keeps a scene change from offering another.
  if (game.isTutorialModeNum != 0 || game.isStoryModeNum != 0) return 0;
  const bool firstDayDone = tutorialDone(game, 2);
  switch (scene) {
    case 21: {
      const auto levels = data::possibleActionUnlockLevel(7);
      const int level = levels.empty() ? 4 : levels.front();
      // salesTimerMode is 1 only while the clock runs unpaused, so this one comes on a return to
      // the floor during the day, not as the day is mounted.
      if (game.salesTimerMode == 1 && game.qmGameLevelNum >= level && firstDayDone && !tutorialDone(game, 32))
        return 32;
      return 0;
    }
    case 22:
      // Tutorial 20 does not wait for the first day's tutorial; the three after it do, and come
      // one per visit. With 20 and 21 done, the next visit offers 23.
      if (!tutorialDone(game, 20)) return 20;
      for (int k : {21, 23, 24})
        if (firstDayDone && !tutorialDone(game, k)) return k;
      return 0;
    case 23:
      return firstDayDone && !tutorialDone(game, 25) ? 25 : 0;
    default:
      return 0;
  }
}

// The frame as a day begins: the way out on the bar, no mat, a full gauge and the hand at the top.
void frameFresh(mainclip& game) {
  widgets::dayFrameCloseButtonSet(game, 1);
  widgets::dayFrameMatSet(game, false);
  widgets::dayFramePauseSignShow(game, false);
  widgets::dayFrameClockSet(game, 1, 0);
}

}  // namespace

void salesCloseButtonTap(mainclip& game, stage::Clip& close) {
  game::focus0(game);
  // Frame 2 is the closing state that salesCloseButtonsOn sets once the clock is over; on another
  // frame the tap only asks whether to leave early.
  if (close.currentFrame() == 2) {
    close.child("mc_salesend").gotoAndStop(1);
    salesCloseCheckProc(game);
  } else {
    game::gameEffectSound(game, 7);
    game::messageMCOpen(game, "salesend");
  }
}

void salesSceneMoveTap(mainclip& game, int target) {
  game::focus0(game);
  if (game.mapStoreMenuNum == target) return;
  // The scene being left is told before the move, because salesMenuMCMove overwrites the number it
  // is looked up by.
  if (widgets::DayScene* shown = widgets::dayScene(game, game.mapStoreMenuNum)) shown->salesSceneLeave(game);
  salesMenuMCMove(game, target);
  game::gameEffectSound(game, 18);
}

void salesSideMenuTap(mainclip& game, stage::Clip& slide) {
  game::focus0(game);
  // Only a menu at rest on frame 1 takes the press, so a second tap during the slide cannot
  // restart it. The menu itself opens from the script on frame 10.
  if (slide.currentFrame() != 1) return;
  if (widgets::DayScene* shown = widgets::dayScene(game, game.mapStoreMenuNum)) shown->salesSceneLeave(game);
  slide.gotoAndPlay(2);
  game::gameEffectSound(game, 9);
}

void salesSideMenuOpen(mainclip& game, int menu) {
  // A menu whose screen is not built yet opens nothing and leaves the router as it is.
  if (!game.menuMC[static_cast<std::size_t>(menu)]) return;
  game::menuProc(game, menu);
  if (menu == 3) game.salesDecoStaffMenuNum = 1;
  if (menu == 8) game.recordCollectionMenuNum = 1;
}

void salesSceneFrameArm(mainclip& game, int n) {
  widgets::DayScene* s = widgets::dayScene(game, n);
  if (!s) return;
  stage::Clip& scene = s->clip();
  widgets::dayFrameBarSet(game, scene, n);
  stage::Clip* close = &scene.child("btn_move1");
  game::armButton(*close, [&game, close] { salesCloseButtonTap(game, *close); });
  for (int k = 2; k <= 5; ++k) {
    // Buttons 2..5 lead to scenes 21..24, so button 4 gives 23. The scene's own button is armed
    // too, and salesSceneMoveTap ignores it.
    const int target = 19 + k;
    game::armButton(scene.child("btn_move" + std::to_string(k)),
                    [&game, target] { salesSceneMoveTap(game, target); });
  }
  for (int m : widgets::dayFrameMenus) {
    stage::Clip* slide = &scene.child("mc_menuclip" + std::to_string(m));
    if (stage::Clip* caption = slide->find("mc_menuicon")) game::languageFrame(game, *caption);
    slide->setFrameScript(10, [&game, m] { salesSideMenuOpen(game, m); });
    slide->onPress([&game, slide](stage::PointerEvent&) { salesSideMenuTap(game, *slide); });
  }
  // The mat lies over all that the scene shows, its own parts above the frame (offers, pop-ups) too.
  stage::Clip& mat = scene.child("mc_mat_pause");
  scene.addChild(mat.shared_from_this());
  stage::Clip* clock = &scene.child("mc_salestimer");
  clock->onRelease([&game, close](stage::PointerEvent&) { salesTimerPauseTap(game, *close); });
  scene.at("mc_mat_pause.mc_unpause").onRelease([&game](stage::PointerEvent&) {
    salesTimerUnPauseTap(game);
  });
  // The scene's own arming comes last, after the shared controls are in place.
  s->salesFrameArmSet(game);
}

void salesBarRefresh(mainclip& game) {
  widgets::forEachDayScene(game,
                           [&game](stage::Clip& scene, int n) { widgets::dayFrameBarSet(game, scene, n); });
}

void salesMenuMCOpen(mainclip& game) {
  game::topUiPlusShow(game, false);
  if (game.menuMC[1]) game.menuMC[1]->clip().removeFromParent();
  for (int n = 21; n <= 24; ++n)
    if (widgets::DayScene* s = widgets::dayScene(game, n))
      game.mc_storeloadclip[static_cast<std::size_t>(n)]->addChild(s->clipPtr());
  frameFresh(game);
  salesMenuMCMove(game, 21);
  // The floor goes first: the atelier reads the boosts that the floor's set-up applies.
  for (int n = 21; n <= 24; ++n)
    if (widgets::DayScene* s = widgets::dayScene(game, n)) s->salesInitSet(game);
  // Arming follows the set-up so that the mat, added again here, also ends up above parts the
  // set-up put into the scene.
  for (int n = 21; n <= 24; ++n) salesSceneFrameArm(game, n);
  widgets::dayFrameMenusShow(game, true);
  widgets::dayFrameCloseTextShow(game, false);
}

void salesMenuMCMove(mainclip& game, int scene) {
  // A number outside the four leaves the scene shown as it is.
  if (scene < 21 || scene > 24) return;
  for (int n = 21; n <= 24; ++n) game.mc_storeloadclip[static_cast<std::size_t>(n)]->setVisible(false);
  game.mapStoreMenuNum = scene;
  game.mc_storeloadclip[static_cast<std::size_t>(scene)]->setVisible(true);
  if (const int k = sceneTutorial(game, scene); k != 0 && game.tutoMCOpen) game.tutoMCOpen(game, k);
  // The atelier's first story asks for the atelier shown, so it is asked for here (after the tutorials).
  if (scene == 22 && game.storyEventTyp1Proc) game.storyEventTyp1Proc(game, 20);
}

void salesMenuMCClose(mainclip& game) {
  // With this at 0 a tick does nothing, even before the timer is removed below.
  game.isSalesStoreNum = 0;
  game.salesTimerMode = 0;
  // A day left while paused takes its mat along and lets the truck run on.
  salesPauseLift(game);
  // The scenes clean up while the day's numbers still stand and their clips are still mounted;
  // salesVarInitSet wipes the numbers afterwards.
  for (int n = 21; n <= 24; ++n)
    if (widgets::DayScene* s = widgets::dayScene(game, n)) s->salesOutSet(game);
  salesStoreTimerRemove(game);
  salesVarInitSet(game);
  for (int n = 21; n <= 24; ++n)
    if (widgets::DayScene* s = widgets::dayScene(game, n)) s->clip().removeFromParent();
  game.mapStoreMenuNum = 0;
  game.tempRotate = 0;
  game::gameBgSoundStop(game, 2);
  game::topUiPlusShow(game, true);
  game::menuProc(game, 1);
}

void salesVarInitSet(mainclip& game) {
  game.isSalesPromotionNum.fill(0);
  game.isSalesStoreNum = 0;
  game.salesTimerMode = 0;
  game.salesStoreClothAmount = game.salesStoreSundryAmount = game.salesStorePackingAmount = 0;
  game.salesStoreGoldBonusNum = game.salesStorePassionBonusNum = game.salesStoreLuckBonusNum = 0;
  game.salesStoreShopPointBonusNum = game.salesDeliveryAmount = game.salesStoreExpNum = 0;
  game.salesStoreTimerCountNum = 0;
  game.customerIntervalNum = game.customerIntervalCount = 0;
  game.tempPer = 0;
  for (int k = 1; k <= 7; ++k) game.salesShopItemNum[static_cast<std::size_t>(k)] = 0;
  // salesShopItemSet only ever sets these marks, so this reset is what ends a boost. Left at 1,
  // mark 6 would keep the buy chance at 100 instead of 30.
  for (int k : {3, 5, 6, 7}) game.salesShopItemUsed[static_cast<std::size_t>(k)] = 0;
  game.branchAmount.fill(0);
  game.branchAmountTotalNum = 0;
  game.researchClothMakeNum = game.researchClothSalesNum = 0;
  game.questClothSalesNum = game.questSundrySalesNum = game.questMissionSalesNum = 0;
  game.questMannequinClothSalesNum = game.questMannequinSundrySalesNum = 0;
  // The longer-hours boost adds 120 to this value, making 390. Without the reset, a second boosted
  // day would start from 390 and reach 510.
  game.currentSalesStoreTimerMaxCount = 270;
  // Frees the once-only latch of salesCloseCheckProc, so that the next day can be settled.
  game.isSalesClosingNum = 0;
}

// Unlike the other overload, this one leaves the bar's look, the menu captions and the mat's place
// alone, and does not start a slide: menuPress has to do that.
void salesSceneFrameArm(mainclip& game, stage::Clip& scene, int ownScene,
                        const SceneFrameHandlers& handlers) {
  for (int m : widgets::dayFrameMenus) {
    stage::Clip& slide = scene.child("mc_menuclip" + std::to_string(m));
    // Each lambda keeps its own copy of the handler, so the caller's struct may go once this
    // returns. All three handlers must be filled, since calling an empty std::function throws.
    slide.onPress([press = handlers.menuPress, m](stage::PointerEvent&) { press(m); });
    slide.setFrameScript(10, [end = handlers.menuSlideEnd, m] { end(m); });
  }
  game::armButton(scene.child("btn_move1"), [move = handlers.move] { move(1); });
  for (int target = 21; target <= 24; ++target) {
    stage::Clip& button = scene.child("btn_move" + std::to_string(target - 19));
    if (target == ownScene)
      button.clearHandlers();
    else
      game::armButton(button, [move = handlers.move, target] { move(target); });
  }
  stage::Clip* close = &scene.child("btn_move1");
  scene.child("mc_salestimer").onRelease([&game, close](stage::PointerEvent&) {
    salesTimerPauseTap(game, *close);
  });
  // The mat can always be lifted: the day's resume runs the clock again only while the day runs.
  scene.at("mc_mat_pause.mc_unpause").onRelease([&game](stage::PointerEvent&) {
    salesTimerUnPauseTap(game);
  });
}

}  // namespace day
