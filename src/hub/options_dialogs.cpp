#include "hub/options_dialogs.h"

#include "game/game_services.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "hub/name_change.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace hub {

using game::mainclip;
using stage::Clip;

namespace {

void close(mainclip& game) {
  game::messageMCClose(game);
}

void nameChangeEnter(mainclip& g, Clip& h) {
  Clip* yes = &h.child("btn_yes41");
  game::armDialogButton(g, *yes, [&g, &h, yes] {
    const std::string name = h.child("txt_naem41").text();
    if (name.empty()) {  // a name of blanks is a name: only an empty one is refused here
      h.child("txt_error41").setText(g.stage.words().get("options.rename.empty", g.gameLanguage));
      return;
    }
    yes->setVisible(false);
    boutiqueNameChangeProc(g, name);
  });
  game::armDialogButton(g, h.child("btn_no41"), [&g] { close(g); });
  // Back from a refusal the player finds the name asked for, to mend it.
  h.child("txt_naem41").setText(g.boutiqueNameChangeNewName);
  h.child("txt_error41").setText("");
  const bool gold = g.boutiqueNameChangePriceTyp == renameByGold;
  h.child("mc_pricetyp41").gotoAndStop(gold ? "gold" : "brooch");
  h.child("txt_price41").setText(std::to_string(gold ? renameGoldPrice : renameBroochPrice));
  game::languageFrame(g, h.child("mc_textclip41_1"));
  game::languageFrame(g, h.child("mc_textclip41_2"));
  game::languageFrame(g, h.at("btn_yes41.mc_textclip"));
}

}  // namespace

void addOptionsDialogs(mainclip& game) {
  game::PopupHost& host = *game.messageMC;
  host.add({"namechange", nameChangeEnter, close});
  host.add({"namechanging", {}, {}});  // waits for the server; the back key does nothing
  game.recordLoadedProc = renameOwedSettle;

  host.add({"namechangedone",
            [](mainclip& g, Clip& h) {
              game::armDialogButton(g, h.child("btn_yes42"), [&g] { close(g); });
              h.child("txt_naem42").setText(g.qmGameIdInfoString);
              game::languageFrame(g, h.child("mc_textclip42"));
            },
            close});

  host.add({"googlelogout",
            [](mainclip& g, Clip& h) {
              // The options stay until the sign-out has succeeded: its report takes the game to the title.
              game::armDialogButton(g, h.child("btn_yes46"), [&g] {
                game::googleSignOut(g);
                close(g);
              });
              game::armDialogButton(g, h.child("btn_no46"), [&g] { close(g); });
              game::languageFrame(g, h.child("mc_textclip46"));
              game::languageFrame(g, h.at("btn_yes46.mc_textclip"));
            },
            close});
}

}  // namespace hub
