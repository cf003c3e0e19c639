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

// Gives scene n's frame its controls: the bar, the six side menus, the clock's pause and the mat's
// resume. The mount arms all four; a scene may arm its own again after building its parts.
void salesSceneFrameArm(game::mainclip& game, int scene);
// A warehouse bought during the day: every scene's bar offers it at once.
void salesBarRefresh(game::mainclip& game);

}  // namespace day
