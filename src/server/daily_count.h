// The daily count save: the server keeps, per server day, how many rewarded videos the player watched
// (kind 1), map event objects taken (2) and quests finished (3), and returns them with the full load.
#pragma once

namespace game {
struct mainclip;
}

namespace server {

void zgQuillaModeDailyCountSave(game::mainclip& game, int kind);

}  // namespace server
