// The business day's four scenes: mounting them together, showing one, dismounting them, and the reset
// of the day's state that every dismount runs.
#pragma once

#include <functional>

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
// A scene whose frame answers to its own rules (the atelier, the warehouses) arms it with its handlers: the
// side menus' press and slide end (menu 3, 5, 6, 7, 8, 17), the bar (1 the close, 21..24 the scenes, the
// scene's own button idle); the clock's pause and the mat's resume are the day's.
struct SceneFrameHandlers {
  std::function<void(int menu)> menuPress, menuSlideEnd;
  std::function<void(int n)> move;
};
void salesSceneFrameArm(game::mainclip& game, stage::Clip& scene, int ownScene,
                        const SceneFrameHandlers& handlers);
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
