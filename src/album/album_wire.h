// Hands the achievements and collection screens to the main object: the router's menus 8 and 9.
#pragma once

namespace game {
struct mainclip;
}

namespace album {

class AchieveScreen;
class CollectionScreen;

void albumWire(game::mainclip& game, AchieveScreen& achieve, CollectionScreen& collection);

}  // namespace album
