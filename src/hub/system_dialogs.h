// The dialogs the app raises itself: the connection error, the update demand, the server
// maintenance notice and the running event's notice.
#pragma once

namespace game {
struct mainclip;
}

namespace hub {

void addSystemDialogs(game::mainclip& game);

}  // namespace hub
