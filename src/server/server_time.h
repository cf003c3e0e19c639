// The server's clock, which the delivery boards measure their cool-downs by. The caller sets the selector
// `dbTimeCheckTypNum` to say what the time is for; the request carries that purpose with it, and its reply
// keeps the time and runs the step of its own request, so that the two boards' requests in flight together
// never swap their steps.
#pragma once

namespace game {
struct mainclip;
}

namespace server {

void zgQuillaModeCurrentDBTimeLoad(game::mainclip& game);
// The same with the purpose given: 1 express done step, 2 express time check, 3 overseas done step, 4
// overseas time check (it is also left in `dbTimeCheckTypNum` until the reply).
void zgQuillaModeCurrentDBTimeLoad(game::mainclip& game, int purpose);

}  // namespace server
