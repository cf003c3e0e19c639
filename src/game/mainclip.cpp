/*
 * Constructs the main object around the services it is handed, which it keeps by reference and
 * which must outlive it, and looks up the layers of its layout.
 */
#include "game/mainclip.h"

#include "game/fields.h"
#include "game/screen.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace game {

mainclip::mainclip(Services s)
    : stage(s.stage),
      art(s.art),
      device(s.device),
      audio(s.audio),
      zgQuillaModeData(s.store),
      fields(std::make_unique<Fields>()) {}

// Defined here because the header only forward-declares Fields and Timer, and unique_ptr needs the
// complete types to delete them.
mainclip::~mainclip() = default;

void mainLayoutSet(mainclip& game) {
  game.root = game.art.create("mainclip", "");
  game.stage.root().addChild(game.root);
  // The index is the scene's number, so slots 0 to 20 stay null.
  for (int n = 21; n <= 24; ++n)
    game.mc_storeloadclip[n] = &game.root->child("mc_storeloadclip" + std::to_string(n));
  game.mc_menuloadclip = &game.root->child("mc_menuloadclip");
  game.mc_topui = &game.root->child("mc_topui");
  game.mc_messageloadclip = &game.root->child("mc_messageloadclip");
  game.mc_storyloadclip = &game.root->child("mc_storyloadclip");
  game.mc_dailybonusloadclip = &game.root->child("mc_dailybonusloadclip");
  game.mc_gameendloadclip = &game.root->child("mc_gameendloadclip");
}

}  // namespace game
