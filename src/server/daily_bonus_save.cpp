#include "server/daily_bonus_save.h"

#include <map>

#include "game/mainclip.h"
#include "server/link.h"

namespace server {

namespace {

struct Waiting {
  std::function<void(game::mainclip&)> pay, refused;
};

// What each bonus sent does once answered, by the request's tag.
std::map<int, Waiting>& waitingPays() {
  static std::map<int, Waiting> pays;
  return pays;
}

// Only the player number goes out; a lost request, or one whose answer came broken, goes out again with its
// own id.
const CallKind dailyBonus{.endpoint = "func_No38",
                          .fields = {},
                          .reply =
                              [](Link& link, const Json& reply, const Request& sent) {
                                auto it = waitingPays().find(sent.tag);
                                if (it == waitingPays().end()) return;
                                Waiting waiting = std::move(it->second);
                                waitingPays().erase(it);
                                const auto& then = resultOf(reply) == "ok" ? waiting.pay : waiting.refused;
                                if (then) then(link.game());
                              },
                          .resendsBroken = true};

}  // namespace

void zgQuillaModeDailyBounsSave(game::mainclip& game, std::function<void(game::mainclip&)> taken,
                                std::function<void(game::mainclip&)> refused) {
  static int sent = 0;
  waitingPays()[++sent] = {std::move(taken), std::move(refused)};
  game.link->send(dailyBonus, {}, sent);
}

}  // namespace server
