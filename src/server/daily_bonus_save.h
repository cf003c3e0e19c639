// The daily bonus save: tells the server that today's reward was taken, so that the next load names
// today as the day of the last bonus. Its reply changes nothing here.
#pragma once

namespace game {
struct mainclip;
}

namespace server {

void zgQuillaModeDailyBounsSave(game::mainclip& game);

}  // namespace server
