/*
 * Builds the title clip and runs its continue button, whose current frame is the only record of
 * its state here. The script on frame 131 checks the login before arming the button; a tap then
 * reads that frame to pick sign-in, sign-out or game entry.
 */
#include "game/title.h"

#include "game/game_services.h"
#include "game/launch.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace game {

TitleScreen::TitleScreen(mainclip& game) : game_(game) {
  clip_ = game.art.create("title", "titleMC");
  // The logo speaks the player's language from the frame it drops in on, not only once the title rests.
  clip_->setFrameScript("logo", [this] { languageSet(); });
  clip_->setFrameScript(131, [this] {
    googleLoginCheck();
    armButton(clip_->child("btn_continue"), [this] { btnContinue(); });
    languageSet();
  });
}

void TitleScreen::setContinue(Continue state) {
  clip_->child("btn_continue").gotoAndStop(static_cast<int>(state));
}

void TitleScreen::googleLoginCheck() {
  if (game_.isGoogleLogOutCheckNum == 0) {
    if (game_.googleLogIn) game_.googleLogIn(game_);
  } else {
    // The flag works once: cleared here, it sends the next check to the login hook.
    game_.isGoogleLogOutCheckNum = 0;
    setContinue(Continue::SignIn);
  }
}

void TitleScreen::languageSet() {
  languageFrame(game_, clip_->child("mc_logo"));
}

void TitleScreen::btnContinue() {
  focus0(game_);
  const int state = clip_->child("btn_continue").currentFrame();
  if (state == static_cast<int>(Continue::SignIn)) {
    // Waiting goes up before the hook runs, so a state the hook sets at once isn't overwritten,
    // and further taps on frame 1 match no branch.
    setContinue(Continue::Waiting);
    if (game_.googleSignIn) game_.googleSignIn(game_);
    gameEffectSound(game_, 5);
  } else if (state == static_cast<int>(Continue::SignOut)) {
    setContinue(Continue::Waiting);
    googleSignOut(game_);
    gameEffectSound(game_, 5);
  } else if (state == static_cast<int>(Continue::Start)) {
    titleMCRemove(game_);
    enterGame(game_);
    gameEffectSound(game_, 5);
  }
}

}  // namespace game
