// The day's sales mission: drawn at the floor's set-up, counted as the day runs, paid by the result.
#pragma once

#include <cstdint>
#include <string>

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

// The draw alone: the mission's fields from the holdings and the device's draws, nothing shown.
void salesMissionDraw(game::mainclip& game);
// The pop-up's OK: the clock starts, the counter replaces the pop-up, the staff set to work.
void mcMissionpopupBtnOk(game::mainclip& game, stage::Clip& floor);
// The counter on the floor, from the mission's fields.
void salesMissionNumSet(game::mainclip& game, stage::Clip& floor);
// The task's line in a language ("ko" Korean, else English) and the counter's title.
std::string salesMissionTaskText(const game::mainclip& game, int kind, std::int64_t target);

// The mission item's large picture in the pop-up's holder (a number outside the type places nothing),
// and its removal, which only acts while the picture is marked as shown.
void missionClothAddClip(game::mainclip& game, stage::Clip& holder, int type, int number);
void missionClothRemoveProc(game::mainclip& game, stage::Clip& floor);

}  // namespace day
