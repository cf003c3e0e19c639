// The player's advert on the shared board: "adver" (the text and its length), the confirmation
// "adverpopup", the wait "advering" and "adverend"; and the registration call whose reply leads on.
#pragma once

namespace game {
struct mainclip;
}

namespace hub {

void addAdvertDialogs(game::mainclip& game);

}  // namespace hub
