// The day clock: its start, its ticks and end, the pause and resume, and the close buttons.
#pragma once

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace day {

// Starts the clock (the mission's OK, or the end of the first day's tutorial).
void salesTimerStart(game::mainclip& game);
// 0 pauses the day (timers stopped, clips frozen, the mat over the scenes), 1 resumes it.
void salesTimerPauseProc(game::mainclip& game, int mode);
// A release on a scene's clock pauses a running day while that scene's close button (`close`) still
// leaves it and no tutorial shows; one on the mat's resume lifts the pause, and runs the clock again only
// between its start and its end.
void salesTimerPauseTap(game::mainclip& game, const stage::Clip& close);
void salesTimerUnPauseTap(game::mainclip& game);

// One tick of the clock: a second less, maybe a customer, the gauge and the hand; the last one ends it.
void salesStoreProgressTimerHandler(game::mainclip& game);
void salesStoreTimerEnd(game::mainclip& game);
// Detaches the tick, stops the clock's timer and zeroes its count (the end and every dismount).
void salesStoreTimerRemove(game::mainclip& game);
// A paused day that is left: the mat goes and the truck's timer runs again as before the pause.
void salesPauseLift(game::mainclip& game);

// The close buttons of all four scenes turn to closing (and the sales-end question, if open, closes): the
// clock is over and nobody is inside.
void salesCloseButtonsOn(game::mainclip& game);
// A press on a close button on closing: once the clock is over, the day is settled, once.
void salesCloseCheckProc(game::mainclip& game);

// The device's deactivation: may it pause the day now, and the pause.
bool salesDayPausable(game::mainclip& game);
void salesDevicePause(game::mainclip& game);

}  // namespace day
