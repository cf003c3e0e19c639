// The block saves: one call kind for each save endpoint of the record table. A save always sends every field
// of its form; a field the sender leaves out goes as "", which keeps the stored value on the server.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/link.h"

namespace game {
struct mainclip;
}

namespace server {

// Form key and value of the fields a sender changes.
using SaveValues = std::vector<std::pair<std::string_view, std::string>>;

// A save's call kind, its fields taken from the record table in the order of the save's form.
CallKind blockSaveKind(std::string_view endpoint,
                       std::function<void(Link&, const Json& reply, const Request& sent)> reply);
// Sends the save with `values` in their places and "" everywhere else. A key that the save's form does not
// hold is an error of the caller.
// `tag` goes with the request and its re-sends (Request::tag).
void sendBlockSave(Link& link, const CallKind& kind, const SaveValues& values, int tag = 0);

// The value that a request sent under a form key, "" when it holds none.
std::string sentValue(const Request& sent, std::string_view key);

// The tag of the save that a boutique upgrade bought in the shop or a day scene sends (the facility, floor
// rack or material save).
constexpr int upgradeSaveTag = 1;
// Any answer of such a save ends the upgrade's wait for it; a refusal (the server kept nothing) first hands
// the upgrade and its price back (mainclip::shopUpgradeRefusedProc).
void upgradeSaveAnswered(game::mainclip& game, const Json& reply, const Request& sent);
// A broken answer of such a save (or one that could not go): the server may hold the upgrade, so nothing
// goes back; the save stays owed until the server takes it (owed_calls.h) and the purchase ends as bought.
// True when it was the waiting upgrade's save.
bool upgradeSaveUnanswered(game::mainclip& game, const Request& sent);

// The tag bits of a shop purchase's calls (currencies, consumables, packages): its grant (a currency gain or
// the consumables' save), and the gain that gives its price back, whose answer is no purchase's result.
constexpr int purchaseGrantTag = 2;
constexpr int purchaseRefundTag = 4;
// The answer of a grant: a refusal (the server kept nothing) hands the price back and takes the consumables
// away (mainclip::shopPurchaseRefusedProc), once for the purchase however many of its grants are refused;
// any other answer changes nothing here (currency.cpp takes back a package's gains the server took).
void purchaseGrantAnswered(game::mainclip& game, const Json& reply, const Request& sent);
// The tag of the save that a hire, a decoration or an atelier line bought through its dialog sends (the
// staff or decoration save whose answer the dialog's wait shows).
constexpr int purchaseSaveTag = 8;
// Any answer of such a save settles the purchase; a refusal (the server kept nothing) first takes it back
// and returns its price (mainclip::purchaseRefusedUndo).
void purchaseSaveAnswered(game::mainclip& game, const Json& reply, const Request& sent);

}  // namespace server
