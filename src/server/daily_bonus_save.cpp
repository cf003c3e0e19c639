#include "server/daily_bonus_save.h"

#include <map>

#include "game/mainclip.h"
#include "server/link.h"

namespace server {

namespace {

// What each bonus sent pays once its answer is "ok", by the request's tag.
std::map<int, std::function<void(game::mainclip&)>>& waitingPays() {
  static std::map<int, std::function<void(game::mainclip&)>> pays;
  return pays;
}

// Only the player number goes out; a lost request goes out again with its own id.
const CallKind dailyBonus{
    .endpoint = "func_No38", .fields = {}, .reply = [](Link& link, const Json& reply, const Request& sent) {
      auto it = waitingPays().find(sent.tag);
      if (it == waitingPays().end()) return;
      auto pay = std::move(it->second);
      waitingPays().erase(it);
      if (resultOf(reply) == "ok" && pay) pay(link.game());
    }};

}  // namespace

void zgQuillaModeDailyBounsSave(game::mainclip& game, std::function<void(game::mainclip&)> taken) {
  static int sent = 0;
  waitingPays()[++sent] = std::move(taken);
  game.link->send(dailyBonus, {}, sent);
}

}  // namespace server
