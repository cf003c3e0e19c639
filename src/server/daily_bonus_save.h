// The daily bonus save: tells the server that today's reward was taken, so that the next load names
// today as the day of the last bonus. The server takes one a server day; the call acts once per request,
// so a re-sent one is answered as the first.
//
// A bonus is owed from the moment its mark goes: the day it was taken, the request (with its id) and what
// it pays are kept in the device's store until an answer with a result comes. At the next start, when the
// server's record names that day or a later one as the last bonus, the mark had arrived and only its answer
// was lost: the same request goes again, and the server's first answer decides (its "ok" pays then, once;
// "Exist" means another take that day won). When it names an earlier day, the mark never arrived: the
// bonus is dropped and the board offers it again, paid by that take alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "server/link.h"

namespace game {
struct mainclip;
}

namespace server {

// A bonus taken: the ladder's set and day it pays and the day's amount.
struct DailyBonusTaken {
  int set = 0, day = 0;
  std::int64_t amount = 0;
};

// What pays a taken bonus once the server has marked it: set at every start, before the record load.
void dailyBonusPays(std::function<void(game::mainclip&, const DailyBonusTaken&)> pay);

// The bonus `taken` goes to the server; the pay (dailyBonusPays) runs once the server has answered "ok",
// and never when it refuses (the day was already taken): what the bonus pays goes out only then, so that
// a bonus the server never marked is not paid twice. `refused` runs instead on a refusal, so that the
// device can put back what it showed. A broken answer goes out again (the server answers a request it has
// seen as it did the first time).
void zgQuillaModeDailyBounsSave(game::mainclip& game, const DailyBonusTaken& taken,
                                std::function<void(game::mainclip&)> refused = {});

// The record load's reply: an owed bonus whose mark never arrived (the server's last bonus is of an
// earlier day) is owed no longer. Others of this account stay, sent again by dailyBonusResend.
void dailyBonusOverRecord(game::mainclip& game, const Json& reply);
// Each round of owed calls (owedResend): the owed bonus goes again with its id, unless it is still out.
void dailyBonusResend(Link& link);
// Whether a bonus is owed (sent, no answer with a result yet).
bool dailyBonusOwed(const game::mainclip& game);

}  // namespace server
