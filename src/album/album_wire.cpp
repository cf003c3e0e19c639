#include "album/album_wire.h"

#include "album/achieve_screen.h"
#include "album/collection_screen.h"
#include "game/mainclip.h"

namespace album {

void albumWire(game::mainclip& game, AchieveScreen& achieve, CollectionScreen& collection) {
  game.menuMC[8] = &achieve;
  game.menuMC[9] = &collection;
}

}  // namespace album
