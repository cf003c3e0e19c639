// Experience and levels: experience is one growing total, and the level is read from it through the level
// table, never counted up by itself. A gain is saved first; the level follows once the server has it.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace rules {

// Adds experience (0 or more) and saves the new total; the save's reply checks the level.
void expPlusProc(game::mainclip& game, std::int64_t amount);
// Bands `exp` into a level. While a gain's check is pending, a band other than the held level becomes the
// level; in play the top bar shows the way to the next level.
void gameExpProc(game::mainclip& game, std::int64_t exp);
// Makes `level` the player's level: saves it, pays what reaching it pays and announces it (after the day's
// result while a day close is being saved).
void levelUpPlusProc(game::mainclip& game, int level);

}  // namespace rules
