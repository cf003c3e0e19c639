// The daily bonus save: tells the server that today's reward was taken, so that the next load names
// today as the day of the last bonus. The server takes one a server day; the call acts once per request,
// so a re-sent one is answered as the first.
#pragma once

#include <functional>

namespace game {
struct mainclip;
}

namespace server {

// `taken` runs once the server has answered "ok", and never when it refuses (the day was already taken):
// what the bonus pays goes out only then, so that a bonus the server never marked is not paid twice.
// `refused` runs instead on a refusal, so that the device can put back what it showed. A broken answer goes
// out again (the server answers a request it has seen as it did the first time).
void zgQuillaModeDailyBounsSave(game::mainclip& game, std::function<void(game::mainclip&)> taken,
                                std::function<void(game::mainclip&)> refused = {});

}  // namespace server
