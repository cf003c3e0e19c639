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
// `tag` goes with the request (a shop upgrade's save is tagged upgradeSaveTag).
void zgQuillaModeShopInfoSave(game::mainclip& game, const SaveValues& values, int tag = 0);

}  // namespace server
