// Saves the server has not taken. A block save is kept from the moment it goes (a kill while it is on its
// way loses nothing); it, a quest save or a daily count that the server refused or answered brokenly (or
// that never got an answer before the connection error) leaves the device ahead of the server. It stays
// owed: kept in the device's store under the account it belongs to, sent again a few seconds later and
// again until the server takes it, and laid over the record at the next start so that a quit loses
// nothing. Sending them again is safe: a block save carries the whole of what is owed, a quest
// save ends or sets one quest, and a daily count carries its own request id.
//
// A grant (a gain of any currency: a purchase's prize, a mail's or a reward's contents, a refund) is owed
// from the moment it is sent: kept in the store before it goes, and before the purchase's price goes, so
// that neither a lost answer nor a kill between price and prize costs the player. It goes again with its
// own request id, which the server answers with its first reply, until the server takes it or refuses it
// for good (the game's reply then takes back on the device what it had counted); a failed server, an ended
// session or a limit for now, like a broken answer, leave it owed, and time alone never settles it. A spend
// is owed only as the price of a currency bought for a currency, kept in the same write as its grant, which
// goes (also as a resend) only once the server has taken that price and never once it refused it: the
// purchase ends whole or not made. Any other price is not owed: sent again after a kill, it could be charged
// for goods whose save the kill lost. The record loaded at a start is the server's, a grant still owed not
// laid over it (a grant that had landed would count twice): once it lands the balance is asked again.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "server/link.h"

namespace game {
struct mainclip;
}

namespace server {

// How an owed call is kept.
enum class Owing : std::uint8_t {
  Fields,  // a block save: each field it carried, with the device's value, until a save of it is taken
  Latest,  // the latest request alone, until a later one of its kind is taken
  Each,    // every request as it was sent (its id among it), until that one is taken
};

// The kinds kept owed; nothing for any other endpoint.
std::optional<Owing> owingOf(std::string_view endpoint);
// A request of a kept kind went without being taken (refused, broken, never started or never answered):
// what it carried is owed. Nothing for a kind that is not kept. `refused`: the server answered it with a
// refusal that a later try would meet again; only those count towards giving it up, never a loss or a
// broken answer (the network down, a page that is no reply).
void owedKeep(game::mainclip& game, const Request& sent, bool refused = false);
// Whether an answer is such a refusal: not "ok", and not one that a later try may not meet (the session
// ended, the server failed, a limit for now).
bool refusalStands(const Json& reply);
// A take whose answer brings what it gives (a coupon, the day's keyword): one that got no answer is owed
// with its id, and the "ok" of a resend gives, through `give`, what the server's first answer brings. Set
// at every start, before the record load.
void owedTakeGives(std::string_view endpoint, std::function<void(game::mainclip&, const Json&)> give);
// Whether a save is of a kept block (Owing::Fields), which is owed from its sending (CallKind::owedFromSend).
bool owedAsSent(const Request& sent);
// Requests of kinds owed from the moment they are sent (CallKind::owedFromSend), about to go: kept in one
// write of the store; a block save's fields join what its block owes.
void owedSent(game::mainclip& game, const std::vector<Request>& sent);
// The server refused a price (a resend's refusal among them, as owedTakenBy settles it): the grants bought
// with it (Request::after) are owed no longer, and the purchase is not made.
void owedPriceRefused(game::mainclip& game, const Request& price);
// An "ok" of a kept kind: what the request carried is owed no longer.
void owedTaken(game::mainclip& game, const Request& sent);
// A grant (a currency gain) answered with a refusal that a later try may not meet (refusalStands): the
// server acted on nothing and the grant stays owed, the game's own request as a resend.
bool grantStaysOwed(const Request& sent, const Json& reply);
// Whether the server's answer means that it holds what the request carried: "ok", or for a quest's end
// that the quest had already ended.
bool owedTakenBy(const Request& sent, const Json& reply);
// Whether anything is owed for `endpoint` ("" for any).
bool owes(const game::mainclip& game, std::string_view endpoint = {});

// Every few seconds once the record is loaded (the link's poll): what is owed goes out again, quietly: its
// answers only settle what is owed, and a failed one waits for the next round. One that the server has
// refused again and again is given up (the next load shows what the server holds); one that never got an
// answer never is.
void owedResend(Link& link);
inline constexpr std::int64_t owedResendMs = 3000;
inline constexpr int owedMostTries = 60;

// The key check found no boutique for this device: it may have moved to another phone, leaving what this
// one owed it. Each owed grant that waits for nothing still owed goes once more, under its request id,
// which the server takes for a while from the device a move ended (and nothing else of it). The answer
// settles it: taken, refused, or the session not the moved one's; a lost or broken one waits for the next
// start. The rest of what is owed (saves, a price, the grants waiting on them) is the boutique's no longer.
void owedMovedAway(Link& link);

// The record load's reply with what is owed for this account laid over it (the blocks' fields, the quest
// ended or its progress), before it is written into the state; what belongs to another account, and the
// daily counts of an earlier day, are dropped. From then on, the owed calls go out again.
Json owedOverRecord(game::mainclip& game, const Json& reply);

}  // namespace server
