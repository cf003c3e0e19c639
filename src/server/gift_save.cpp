#include "server/gift_save.h"

#include "game/mainclip.h"
#include "server/link.h"

namespace server {

namespace {

const CallKind giftboxRegistration{
    .endpoint = "func_No40",
    .fields = {"ud", "ty", "sty", "rd", "tl"},
    .sendsUid = false,  // `ud` is the recipient
    .reply =
        [](Link& link, const Json& reply, const Request&) {
          if (resultOf(reply) == "ok") link.game().isMailBoxLoadNum = 0;
        },
    // Kept before it goes; the server mails once for its request id, however often it comes.
    .owedFromSend = [](const Request&) { return true; },
};

}  // namespace

void zgQuillaModeGiftboxRegistrationSave(game::mainclip& game, const std::string& recipient,
                                         const std::string& typ, const std::string& subTyp,
                                         const std::string& amount, const std::string& title) {
  game.link->send(giftboxRegistration, {recipient, typ, subTyp, amount, title});
}

}  // namespace server
