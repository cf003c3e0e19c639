// The day's result ("gameresult") and the level-up notice ("levelup"), which before the result, or over it,
// leads back to it. The result pays the mission and tries the stories and tips once a day, however often
// it is entered.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace day {

void addResultDialogs(game::mainclip& game);
// What the level rule opens on a level-up outside a day's close.
void levelUpDialogOpen(game::mainclip& game);

// The grade of a day's goods takings: 1 the best (10000 and more) to 4 (under 1000).
int salesResultGrade(std::int64_t goodsTakings);
// The level-up reward page (1..13) of a level's band.
int levelUpRewardPage(int level);

}  // namespace day
