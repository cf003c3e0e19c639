// The shop's purchase dialog with its wait and result, the five shortage dialogs that every purchase of
// the game leads to when the balance is short, and the research costume's wait and result.
#pragma once

namespace game {
struct mainclip;
}

namespace hub {

void addShopDialogs(game::mainclip& game);

}  // namespace hub
