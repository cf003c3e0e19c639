// The business day's four scenes: mounting them together, showing one, dismounting them, and the reset
// of the day's state that every dismount runs.
#pragma once

namespace game {
struct mainclip;
}

namespace day {

void salesMenuMCOpen(game::mainclip& game);
void salesMenuMCMove(game::mainclip& game, int scene);  // 21..24
void salesMenuMCClose(game::mainclip& game);
void salesVarInitSet(game::mainclip& game);

}  // namespace day
