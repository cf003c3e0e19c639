/*
 * Fills the gift notice from gotoStoreVisitNum and clears that count when the notice is left. Both
 * ways out go through giftTaken, so neither can skip the reset or the music.
 */
#include "hub/visitors_gift.h"

#include <string>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "stage/text.h"

namespace hub {

using game::mainclip;
using stage::Clip;

namespace {

// A line of the words with the visitors' number in place of "{n}".
std::string counted(mainclip& game, std::string_view key, int n) {
  return game.stage.words().get(key, game.gameLanguage, n);
}

void giftTaken(mainclip& game) {
  // Cleared only on leaving, because setup still needs the count: with 3 visits, both lines are
  // built with 3.
  game.gotoStoreVisitNum = 0;
  game::gameBgSoundPlay(game, 1);
  game::messageMCClose(game);
}

}  // namespace

void addVisitorsGiftDialog(mainclip& game) {
  game.messageMC->add({"giftboxreceive",
                       [](mainclip& g, Clip& h) {
                         game::armButton(h.child("btn_yes29"), [&g] {
                           game::focus0(g);
                           giftTaken(g);
                           // Played by the button alone; the back key runs giftTaken directly,
                           // without this effect.
                           game::gameEffectSound(g, 1);
                         });
                         h.child("txt_num29").setText(counted(g, "giftbox.boxes", g.gotoStoreVisitNum));
                         h.child("txt_num29_1").setText(counted(g, "giftbox.visitors", g.gotoStoreVisitNum));
                       },
                       giftTaken});
}

}  // namespace hub
