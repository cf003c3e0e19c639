#include "server/daily_bonus_save.h"

#include "game/mainclip.h"
#include "server/link.h"

namespace server {

namespace {

// Only the player number goes out; a lost request goes out again, and any answer leaves the ladder as it
// moved: the reward was paid whatever the server says.
const CallKind dailyBonus{.endpoint = "func_No38", .fields = {}, .reply = {}};

}  // namespace

void zgQuillaModeDailyBounsSave(game::mainclip& game) {
  game.link->send(dailyBonus, {});
}

}  // namespace server
