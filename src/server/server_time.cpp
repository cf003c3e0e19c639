#include "server/server_time.h"

#include <array>
#include <functional>

#include "game/mainclip.h"
#include "server/link.h"

namespace server {

namespace {

using game::mainclip;
using Step = std::function<void(mainclip&)> mainclip::*;

struct TimeStep {
  int selector;
  Step first;
  Step then;  // or nothing
};

// clang-format off
constexpr std::array<TimeStep, 4> steps{{
    // selector  with the time                          then
    {1,          &mainclip::expressDeliveryUseProc,     nullptr},
    {2,          &mainclip::expressDeliveryTimeCheck,   &mainclip::expressDeliveryInitSet},
    {3,          &mainclip::foreignDeliveryUseProc,     nullptr},
    {4,          &mainclip::foreignDeliveryTimeCheck,   &mainclip::foreignDeliveryInitSet},
}};
// clang-format on

void run(mainclip& game, Step step) {
  if (step && game.*step) (game.*step)(game);
}

// No time came: the selector stays, so the next time that comes performs the step; the board that waits on
// it is told, so that its screen does not wait for ever.
void failed(mainclip& game, const Request& sent) {
  if (sent.tag != 0 && game.deliveryTimeFailed) game.deliveryTimeFailed(game, sent.tag);
}

const CallKind dbTime{
    .endpoint = "func_No62",
    .fields = {},
    .sendsUid = false,
    .reply =
        [](Link& link, const Json& reply, const Request& sent) {
          mainclip& game = link.game();
          if (resultOf(reply) != "ok") {
            failed(game, sent);
            return;
          }
          const auto time = reply.find("n_time");
          if (time != reply.end())
            game.currentTimeNum = time->is_string() ? time->get<std::string>() : time->dump();
          // The purpose is the request's own: another purpose asked for meanwhile waits for its own reply.
          if (game.dbTimeCheckTypNum == sent.tag) game.dbTimeCheckTypNum = 0;
          for (const TimeStep& s : steps) {
            if (s.selector != sent.tag) continue;
            run(game, s.first);
            run(game, s.then);
          }
        },
    .unusable = [](Link& link, const Request& sent) { failed(link.game(), sent); },
};

}  // namespace

void zgQuillaModeCurrentDBTimeLoad(mainclip& game) {
  game.link->send(dbTime, {}, game.dbTimeCheckTypNum);
}

void zgQuillaModeCurrentDBTimeLoad(mainclip& game, int purpose) {
  game.dbTimeCheckTypNum = purpose;
  zgQuillaModeCurrentDBTimeLoad(game);
}

}  // namespace server
