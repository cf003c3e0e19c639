// The settlement of a closed day: the takings become gold, the bonuses and experience are credited, the
// day's items, materials, holdings and racks are saved, and the result opens once every save it counted
// has answered.
#pragma once

namespace game {
struct mainclip;
}

namespace day {

// Settles the day in one go (the close has opened "gameresultwait").
void salesCloseDataSaveProc(game::mainclip& game);
// One more counted save has answered: with the last, the result (or first the level-up) shows.
void salesEndDataSaveDoneProc(game::mainclip& game);

}  // namespace day
