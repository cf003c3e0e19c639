// Placeholder: filled in by this feature's own work.
#include "day/day_clock.h"

namespace day {

void salesTimerStart(game::mainclip& game) {}
void salesTimerPauseProc(game::mainclip& game, int mode) {}
void salesCloseButtonsOn(game::mainclip& game) {}

}  // namespace day
