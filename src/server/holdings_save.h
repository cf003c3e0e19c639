// The holdings saves: the cloth lists of the seven types, and the material box with its materials. Both
// count for the day close; outside it the cloth save's "ok" goes on to the prize that waited for it
// (`dataIsClothHoldTypNum`) and counts for an area move, and the material save's "ok" redraws whatever
// shows the materials.
#pragma once

#include "server/block_save.h"

namespace game {
struct mainclip;
}

namespace server {

// zgQuillaModeClothHoldInfoSave and zgQuillaModeMaterialInfoSave: `values` and "" for the other fields
// (`tag` goes with the request: a shop upgrade's save is tagged upgradeSaveTag).
void zgQuillaModeClothHoldInfoSave(game::mainclip& game, const SaveValues& values);
void zgQuillaModeMaterialInfoSave(game::mainclip& game, const SaveValues& values, int tag = 0);

// The form key of a cloth type's list ("clothHoldInfoArray3"), and the list itself; type 1..7.
std::string_view clothHoldKey(int type);
std::vector<int>& clothHoldList(game::mainclip& game, int type);
const std::vector<int>& clothHoldList(const game::mainclip& game, int type);

}  // namespace server
