// Hands the workshop, the magazine and the mystery house to the router, their dialogs to the pop-up host
// and their steps to the saves' replies and the top bar.
#pragma once

namespace game {
struct mainclip;
}

namespace sidegames {

class WorkshopScreen;
class MagazineScreen;
class MysteryScreen;

void sidegamesWire(game::mainclip& game, WorkshopScreen& workshop, MagazineScreen& magazine,
                   MysteryScreen& mystery);

}  // namespace sidegames
