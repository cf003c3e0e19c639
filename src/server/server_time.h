// The server's clock, which the delivery boards measure their cool-downs by. The caller sets the selector
// `dbTimeCheckTypNum` to say what the time is for; the reply keeps the time and runs that step.
#pragma once

namespace game {
struct mainclip;
}

namespace server {

void zgQuillaModeCurrentDBTimeLoad(game::mainclip& game);

}  // namespace server
