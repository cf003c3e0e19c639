// The daily bonus: once a server day, at the start of play, the next reward of a ladder of three sets of
// ten days, paid through the wallet and the shop's consumables; and the gift boxes that visitors to the
// boutique left, handed out by the same start-up check.
#pragma once

#include "data/daily_bonus.h"
#include "server/daily_bonus_save.h"

namespace game {
struct mainclip;
}

namespace rules {

// Where the ladder stands: the set and the day that the next reward pays. A position the record cannot
// hold (a set other than 1..3, a day other than 1..10) counts as set 1, day 1.
data::DailyBonusPosition dailyBonusPosition(const game::mainclip& game);

// The start-up decision. A player who never saved a bonus sees it until the first one is taken; anyone
// else on a server day later than that of the last bonus. Visitors' gift boxes come with the second case
// only, whether the bonus opened or not.
void dairyBonusSet(game::mainclip& game);

// Pays today's reward (dairyBonusReceiveNum of the day's kind) and, on day 10, the set's extra; moves the
// ladder on and tells the server both the bonus and the new position, paying once the server has taken
// the bonus. Answers the position it pays.
data::DailyBonusPosition dairyBonusReceiveProc(game::mainclip& game);

// What a bonus the server marked pays: the day's reward, on day 10 the set's extra, and the ladder's new
// place, saved. Set as the pay of every bonus (server::dailyBonusPays) at the start.
void dailyBonusPay(game::mainclip& game, const server::DailyBonusTaken& paid);

// The visitors' gift: one gift box for each visit paid to the boutique, saved, and its notice.
void gotoShopStoreUserProc(game::mainclip& game);

}  // namespace rules
