// The frame that every day scene wears over its room (template `dayframe`): the bar along the bottom
// (btn_move1 to leave or close the day, btn_move2..5 to the floor, the atelier and the two warehouses), the
// six side-menu buttons, the clock with its gauge, hand, pause sign and closing sign, the pause mat and the
// two boost effects. The day's clock and close change these on all four scenes together.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace widgets {

// The menus behind the six side buttons, `mc_menuclip<n>`.
inline constexpr std::array<int, 6> dayFrameMenus{3, 5, 6, 7, 8, 17};
inline constexpr double dayMatHiddenX = -1500;

// Runs fn on the clip of every day scene that is built (n 21..24).
void forEachDayScene(game::mainclip& game, const std::function<void(stage::Clip& scene, int n)>& fn);

void dayFrameMenusShow(game::mainclip& game, bool shown);
void dayFramePauseSignShow(game::mainclip& game, bool shown);
void dayFrameCloseTextShow(game::mainclip& game, bool shown);
// The mat over the scenes while the day is paused, out of sight otherwise.
void dayFrameMatSet(game::mainclip& game, bool paused);
// The gauge at `share` of the day left (0..1) and the hand at `angle` degrees.
void dayFrameClockSet(game::mainclip& game, double share, double angle);
// btn_move1 on frame 1 (leave the day) or 2 (close it, its sign blinking in the player's language).
void dayFrameCloseButtonSet(game::mainclip& game, int frame);
// Plays a boost's effect (`mc_item5effectclip`, `mc_item6effectclip`) from its frame 2 on every scene.
void dayFrameEffectPlay(game::mainclip& game, std::string_view effect);
// Scene n's bar: its own button lit, the warehouse buttons only for the warehouses owned.
void dayFrameBarSet(game::mainclip& game, stage::Clip& scene, int n);

}  // namespace widgets
