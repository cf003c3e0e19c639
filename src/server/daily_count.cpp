#include "server/daily_count.h"

#include <string>

#include "game/mainclip.h"
#include "server/link.h"

namespace server {

namespace {

// Its reply changes nothing; a lost one goes out again with the same kind.
const CallKind dailyCount{.endpoint = "func_No55", .fields = {"ty"}, .reply = {}};

}  // namespace

void zgQuillaModeDailyCountSave(game::mainclip& game, int kind) {
  game.link->send(dailyCount, {std::to_string(kind)});
}

}  // namespace server
