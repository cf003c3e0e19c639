// The day's sales mission: drawn at the floor's set-up, counted as the day runs, paid by the result.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace day {

// Draws the day's mission and shows its pop-up on the floor scene `floor`.
void salesMissionSet(game::mainclip& game, stage::Clip& floor);
// A piece of item (type, number) was made (kind 1) or sold (kind 2): the mission counts it if it is its own.
void salesMissionPlusNum(game::mainclip& game, int kind, int type, int number, std::int64_t amount = 1);

}  // namespace day
