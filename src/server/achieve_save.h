// The collection and achievement saves. The achievement save's "ok" redraws a kind whose step reward was
// just received and counts for the day close and the area move; the collection save is never counted.
#pragma once

#include "server/block_save.h"

namespace game {
struct mainclip;
}

namespace server {

// zgQuillaModeCollectionInfoSave and zgQuillaModeAchieveInfoSave: `values` and "" for the other fields.
void zgQuillaModeCollectionInfoSave(game::mainclip& game, const SaveValues& values);
void zgQuillaModeAchieveInfoSave(game::mainclip& game, const SaveValues& values);

}  // namespace server
