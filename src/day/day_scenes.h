// The business day's four scenes: mounting them together, showing one, dismounting them, and the reset
// of the day's state that every dismount runs.
#pragma once

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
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

// What the frame's controls do, for every scene alike: the close button (leave or close the day), a bar
// button to another scene, a side-menu button's press and the end of its slide (menu 3, 5, 6, 7, 8, 17).
// The scene shown hears of a move or a menu first (DayScene::salesSceneLeave).
void salesCloseButtonTap(game::mainclip& game, stage::Clip& close);
void salesSceneMoveTap(game::mainclip& game, int scene);
void salesSideMenuTap(game::mainclip& game, stage::Clip& slide);
void salesSideMenuOpen(game::mainclip& game, int menu);

}  // namespace day
