// The pop-up host's dialogs of the decoration and staff screens: the hire, the whole-store floor or
// wallpaper purchase, the fixture purchase and the atelier line, each with its wait and its result.
#pragma once

namespace game {
struct mainclip;
}

namespace manage {

void addManageDialogs(game::mainclip& game);

}  // namespace manage
