// The visitors' gift notice: other players came to the boutique and each left a gift box.
#pragma once

namespace game {
struct mainclip;
}

namespace hub {

// "giftboxreceive": the boxes and the visitors counted; OK (or the back key) clears the count, starts the
// hub music and closes.
void addVisitorsGiftDialog(game::mainclip& game);

}  // namespace hub
