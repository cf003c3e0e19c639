#include "album/collection_rules.h"

#include "game/mainclip.h"

namespace album {

void collectionRewardClothPlusProc(game::mainclip&, int) {}

}  // namespace album
