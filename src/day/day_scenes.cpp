// Placeholder: filled in by this feature's own work.
#include "day/day_scenes.h"

namespace day {

void salesMenuMCOpen(game::mainclip& game) {}
void salesMenuMCMove(game::mainclip& game, int scene) {}
void salesMenuMCClose(game::mainclip& game) {}
void salesVarInitSet(game::mainclip& game) {}

}  // namespace day
