// Placeholder: filled in by this feature's own work.
#include "day/mission.h"

namespace day {

void salesMissionSet(game::mainclip& game, stage::Clip& floor) {}
void salesMissionPlusNum(game::mainclip& game, int kind, int type, int number, std::int64_t amount) {}

}  // namespace day
