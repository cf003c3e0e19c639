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

const CallKind dbTime{
    .endpoint = "func_No62",
    .fields = {},
    .sendsUid = false,
    .reply =
        [](Link& link, const Json& reply, const Request& sent) {
          mainclip& game = link.game();
          // Anything but "ok" keeps the selector, so the next time that comes performs the step.
          if (resultOf(reply) != "ok") return;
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
