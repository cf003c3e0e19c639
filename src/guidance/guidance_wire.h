// Puts the tutorial window on the main object and points the guidance hooks that other rooms call at it.
#pragma once

namespace game {
struct mainclip;
}

namespace guidance {

class TutorialOverlay;

void guidanceWire(game::mainclip& game, TutorialOverlay& tutorial);

}  // namespace guidance
