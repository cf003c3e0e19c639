// The dialogs of the options screen on their frames of the pop-up host: the rename ("namechange", its
// wait "namechanging" and its result "namechangedone") and the sign-out question ("googlelogout").
#pragma once

namespace game {
struct mainclip;
}

namespace hub {

void addOptionsDialogs(game::mainclip& game);

}  // namespace hub
