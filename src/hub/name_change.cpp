#include "hub/name_change.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "hub/options.h"
#include "hub/owed_charge.h"
#include "record/names.h"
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

// Kept on the device while the rename waits for its answer: the price chosen and the name asked for.
constexpr std::string_view owedKey = "renameOwed";

void charge(game::mainclip& game, int priceTyp) {
  if (priceTyp == renameByBrooch) rules::broochMinusProc(game, renameBroochPrice);
  if (priceTyp == renameByGold) rules::goldMinusProc(game, renameGoldPrice);
}

void renamed(game::mainclip& game) {
  charge(game, game.boutiqueNameChangePriceTyp);
  game.boutiqueNameChangePriceTyp = 0;
  game.qmGameIdInfoString = std::string(record::trimmedName(game.boutiqueNameChangeNewName));  // as stored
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
          owedChargeDrop(link.game(), owedKey);
          if (server::resultOf(reply) == "ok")
            renamed(link.game());
          else
            refused(link.game(), refusalKey(reply));
        },
    // A broken answer may come from a server that took the name: what is owed stays kept.
    .unusable = [](server::Link& link,
                   const server::Request&) { refused(link.game(), "options.rename.again"); },
};

}  // namespace

void boutiqueNameChangeProc(game::mainclip& game, const std::string& name) {
  game.messageMC->moveTo("namechanging");
  game.boutiqueNameChangeNewName = name;
  owedChargeKeep(game, owedKey, {std::to_string(game.boutiqueNameChangePriceTyp), name});
  zgQuillaModeNameCheangeSave(game, game.qmGameKeyInfo, name);
}

void renameOwedSettle(game::mainclip& game) {
  const std::vector<std::string> owed = owedCharge(game, owedKey);
  if (owed.size() != 2) return;
  owedChargeDrop(game, owedKey);
  // Names are the boutiques' own: the record bearing the name asked for is the rename taken.
  if (game.qmGameIdInfoString == record::trimmedName(owed[1]))
    charge(game, static_cast<int>(game::toInt(owed[0]).value_or(0)));
}

void zgQuillaModeNameCheangeSave(game::mainclip& game, const std::string& key, const std::string& name) {
  game.link->send(nameChange, {key, name});
}

}  // namespace hub
