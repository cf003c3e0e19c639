// The one way a fashion magazine item becomes the player's: the page's list marks it held and that page
// alone is saved. Whatever found it (a purchase, a visit, a counter, a delivery, a truck) comes here.
#pragma once

namespace game {
struct mainclip;
}

namespace rules {

// Page 1..8, item 1..14; anything else is ignored. An item already held stays held.
void fashionMagazineItemReceiveProc(game::mainclip& game, int page, int item);

}  // namespace rules
