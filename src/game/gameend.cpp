/*
 * Builds the quit dialog's clip and arms its two buttons from the script of frame 2, where the
 * text clip also takes the player's language; "yes" quits through the device, "no" closes the
 * dialog.
 */
#include "game/gameend.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace game {

GameEndDialog::GameEndDialog(mainclip& game) {
  clip_ = game.art.create("gameendclip", "gameendMC");
  stage::Clip* c = clip_.get();
  c->setFrameScript(2, [&game, c] {
    armButton(c->child("btn_yes"), [&game] { game.device.quit(); });
    armButton(c->child("btn_no"), [&game] {
      focus0(game);
      gameendMCClose(game);
      gameEffectSound(game, 1);
    });
    languageFrame(game, c->child("mc_textclip"));
  });
}

}  // namespace game
