// The day clock: its start, its ticks and end, the pause and resume, and the close buttons.
#pragma once

namespace game {
struct mainclip;
}

namespace day {

// Starts the clock (the mission's OK, or the end of the first day's tutorial).
void salesTimerStart(game::mainclip& game);
// 0 pauses the day (timers stopped, clips frozen, the mat over the scenes), 1 resumes it.
void salesTimerPauseProc(game::mainclip& game, int mode);
// The day can be closed: btn_move1 of all four scenes on frame 2, with its closing sign.
void salesCloseButtonsOn(game::mainclip& game);

}  // namespace day
