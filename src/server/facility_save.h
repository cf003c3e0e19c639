// The facility and progress save: the map area, the boutique's sizes and racks, the truck's order, the
// daily bonus position and the done-flags of stories, quests and tutorials. Its "ok" moves a shop upgrade
// on to its result, counts for an area move and, after an account transfer, loads the record.
#pragma once

#include "server/block_save.h"

namespace game {
struct mainclip;
}

namespace server {

// zgQuillaModeShopInfoSave: sends `values` and "" for every other field of the block.
void zgQuillaModeShopInfoSave(game::mainclip& game, const SaveValues& values);

}  // namespace server
