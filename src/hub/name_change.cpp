#include "hub/name_change.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "hub/options.h"
#include "rules/wallet.h"
#include "server/link.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace hub {

namespace {

// The words of a refusal: a name in use, or anything else, which the player may simply try again.
std::string refusalKey(const server::Json& reply) {
  return server::hasMessage(reply, "Exist") ? "options.rename.taken" : "options.rename.again";
}

void renamed(game::mainclip& game) {
  if (game.boutiqueNameChangePriceTyp == renameByBrooch) rules::broochMinusProc(game, renameBroochPrice);
  if (game.boutiqueNameChangePriceTyp == renameByGold) rules::goldMinusProc(game, renameGoldPrice);
  game.boutiqueNameChangePriceTyp = 0;
  game.qmGameIdInfoString = game.boutiqueNameChangeNewName;
  game.isShopNameChangeNum = 1;  // the one rename for gold is used up, also on later visits
  if (game::messageMCShows(game, "namechanging")) game.messageMC->moveTo("namechangedone");
  optionAccountSet(game);
}

void refused(game::mainclip& game, const std::string& key) {
  if (!game::messageMCShows(game, "namechanging")) return;
  game.messageMC->moveTo("namechange");  // armed and filled again, with the name that was asked for
  game.messageMC->clip().child("txt_error41").setText(game.stage.words().get(key, game.gameLanguage));
}

// The host waits on "namechanging", which has no way out of its own: every answer leads back out of it,
// a broken one (or a request that could not go) to the entry with the line to try again.
const server::CallKind nameChange{
    .endpoint = "func_No50",
    .fields = {"ky", "nm"},
    .reply =
        [](server::Link& link, const server::Json& reply, const server::Request&) {
          if (server::resultOf(reply) == "ok")
            renamed(link.game());
          else
            refused(link.game(), refusalKey(reply));
        },
    .unusable = [](server::Link& link,
                   const server::Request&) { refused(link.game(), "options.rename.again"); },
};

}  // namespace

void boutiqueNameChangeProc(game::mainclip& game, const std::string& name) {
  game.messageMC->moveTo("namechanging");
  game.boutiqueNameChangeNewName = name;
  zgQuillaModeNameCheangeSave(game, game.qmGameKeyInfo, name);
}

void zgQuillaModeNameCheangeSave(game::mainclip& game, const std::string& key, const std::string& name) {
  game.link->send(nameChange, {key, name});
}

}  // namespace hub
