/*
 * Handles the app leaving and regaining the foreground, and its keys. Leaving stops the background
 * sound and keeps its number in prevSoundNum, which coming back reads to start that sound again.
 * The Back key goes to the first layer that is up, from the tutorial through the overlays and the
 * dialog to the screen itself, and no later layer sees it.
 */
#include "game/device_events.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"

namespace game {

void onActivate(mainclip& game) {
  focus0(game);
  game.isActiveNum = 1;
  // Under the gameready dialog no sound is started on return; messageMC is read only once
  // isMessageNum is 1.
  const bool preparing = game.isMessageNum == 1 && game.messageMC->frameName() == "gameready";
  if (game.prevSoundNum > 0 && !preparing) gameBgSoundPlay(game, game.prevSoundNum);
}

void onDeactivate(mainclip& game) {
  focus0(game);
  game.isActiveNum = 0;
  if (game.isBgSoundNum > 0) {
    game.prevSoundNum = game.isBgSoundNum;
    gameBgSoundStop(game, game.isBgSoundNum);
  } else {
    // Without this, a number left from an earlier pause would start a sound on return though none
    // was playing.
    game.prevSoundNum = 0;
  }
  const bool dayBase = dayScene(game);
  if (dayBase && game.isTutorialModeNum == 0 && game.salesDayPausable && game.salesDayPausable(game) &&
      game.salesTimerPauseProc)
    game.salesTimerPauseProc(game);
}

namespace {

void quitToggle(mainclip& game) {
  if (game.isEndPopupNum == 0)
    gameendMCOpen(game);
  else
    gameendMCClose(game);
}

bool titleRests(mainclip& game) {
  if (!game.titleMC || !game.titleMC->clip().parent()) return false;
  stage::Clip& t = game.titleMC->clip();
  return t.currentFrame() == 131 && t.child("btn_continue").currentFrame() != 2;
}

}  // namespace

bool _onKeyDown(mainclip& game, Key key) {
  if (key == Key::Other) return false;
  if (key != Key::Back) return true;
  // The first row that applies, from the uppermost overlay down to the screen.
  if (game.isTutorialModeNum != 0) return true;
  if (game.isDailybonusNum == 1) {
    if (game.dailybonusMC) game.dailybonusMC->back(game);
    return true;
  }
  if (game.isStoryModeNum != 0) {
    if (game.storyMC) focus0(game), game.storyMC->back(game);
    return true;
  }
  if (game.isQuestModeNum != 0) {
    if (game.questMC) focus0(game), game.questMC->back(game);
    return true;
  }
  if (game.isMessageNum != 0) {
    focus0(game);
    game.messageMC->back(game);
    return true;
  }
  focus0(game);
  const int n = game.gameMenuNum;
  Screen* top = n > 0 && n < static_cast<int>(game.menuMC.size()) ? game.menuMC[n] : nullptr;
  if (dayScene(game)) {
    // backOverDay answers whether the screen used the key; if it did not, or on screen 1 or below,
    // Back opens the salesend dialog.
    if (n > 1 && top && top->backOverDay(game)) return true;
    messageMCOpen(game, "salesend");
    return true;
  }
  if (n == 1)
    quitToggle(game);
  else if (n == 0) {
    if (titleRests(game)) quitToggle(game);
  } else if (top) {
    top->backOverMap(game);
  }
  return true;
}

}  // namespace game
