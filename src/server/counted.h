// The steps that start several saves and go on when enough have answered: the day close counts every "ok"
// of its counted call kinds while it is being saved, whoever sent the call; an area move completes on the
// third "ok" of its four saves.
#pragma once

namespace game {
struct mainclip;
}

namespace server {

// An "ok" reply of a call kind that the day close counts. True when the close took it.
bool countForDayClose(game::mainclip& game);
// An "ok" reply of a call kind that the area move counts.
void countForAreaMove(game::mainclip& game);

}  // namespace server
