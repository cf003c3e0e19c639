// The last two start-up stages, which turn a loaded record into the hub: the data-table stage derives the
// limits of the player's level, area and store size; the game-start stage draws the top bar, creates the
// day's and the truck's clocks, restores the quest, runs the start-of-play check and opens the map.
#pragma once

namespace game {

struct mainclip;

void gameDataTableSet(mainclip& game);
void gameStartInitSet(mainclip& game);
// A later entry in the same run, after a sign-out: the level and tile limits again, the map, the top bar.
void gameEnterAgain(mainclip& game);
// The start-of-play check: with neither the intro nor a tutorial running, the date change and the daily
// bonus; right after the intro, the first tutorial step instead; while the intro shows, nothing.
void isInitCheck(mainclip& game);

}  // namespace game
