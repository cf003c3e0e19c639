// A new player's way to an account: the transfer of an account kept under a transfer key, the name check
// and the creation of a boutique in the intro, and the first progress saves of both.
#pragma once

#include <string>

namespace game {
struct mainclip;
}

namespace server {

// zgQuillaModeChangeKeyCheck: moves the account kept under `key` to this game-services id. Its "ok" sends
// the progress this device kept, and that save's answer starts the full load.
void zgQuillaModeChangeKeyCheck(game::mainclip& game, const std::string& key, const std::string& playerId);
// The key check found no account: a kept transfer key is tried, else the intro opens.
void memberNotFound(game::mainclip& game);

// zgQuillaModeIDCheck: is the boutique name free? A free one goes on to the creation.
void zgQuillaModeIDCheck(game::mainclip& game, const std::string& name);
// zgQuillaModeIDMake: makes the account under this name for this game-services id.
void zgQuillaModeIDMake(game::mainclip& game, const std::string& name, const std::string& playerId);

// The facility save with only the tutorial flags, as the intro's close sends it.
void tutorialFlagsSave(game::mainclip& game);

}  // namespace server
