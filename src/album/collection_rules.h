// What a complete theme set pays: its reward costume, saved at once; the reply redraws the set on view.
#pragma once

namespace game {
struct mainclip;
}

namespace album {

void collectionRewardClothPlusProc(game::mainclip& game, int number);

}  // namespace album
