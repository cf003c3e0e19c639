#include "server/quest_save.h"

#include <optional>
#include <string>

#include "game/mainclip.h"
#include "server/link.h"

namespace server {

namespace {

void zgQuillaModeQuestDoneSend(Link& link, std::int64_t sn);

// The registration's answer ends one wait; a quest that ended meanwhile is closed with the serial at once.
void registrationAnswered(Link& link, std::optional<std::int64_t> sn) {
  game::mainclip& game = link.game();
  if (game.questRegistrationWaitNum > 0) --game.questRegistrationWaitNum;
  const bool ended = game.questDoneBeforeSerialNum > 0;
  if (ended) --game.questDoneBeforeSerialNum;
  if (!sn) return;
  if (ended)
    zgQuillaModeQuestDoneSend(link, *sn);
  else
    game.questSnNum = static_cast<int>(*sn);
}

const CallKind registrationCall{
    .endpoint = "func_No31",
    .fields = {"qn", "qc", "qr", "qp"},
    .reply =
        [](Link& link, const Json& reply, const Request&) {
          // Only an "ok" with its serial changes the record; a refusal leaves it as it was.
          registrationAnswered(link, resultOf(reply) == "ok" ? replyNumber(reply, "nSn") : std::nullopt);
        },
    .unusable = [](Link& link, const Request&) { registrationAnswered(link, std::nullopt); },
    // A broken answer may hide a quest the server did register: the same quest sent again gets the serial it
    // already has, without which its end would leave it open on the server (and its reward to be had again).
    .resendsBroken = true,
};

// Their replies change nothing; a lost one goes out again with what it first sent.
const CallKind progressCall{
    .endpoint = "func_No32", .fields = {"qn", "questChallengeNum", "questProgressNum"}, .reply = {}};
const CallKind doneCall{.endpoint = "func_No33", .fields = {"sn"}, .reply = {}};

void zgQuillaModeQuestDoneSend(Link& link, std::int64_t sn) {
  link.send(doneCall, {std::to_string(sn)});
}

}  // namespace

void zgQuillaModeQuestRegistrationSave(game::mainclip& game, int kind, int goal, int reward, int progress) {
  if (!game.link) return;
  ++game.questRegistrationWaitNum;
  game.link->send(registrationCall, {std::to_string(kind), std::to_string(goal), std::to_string(reward),
                                     std::to_string(progress)});
}

void zgQuillaModeQuestProgressNumSave(game::mainclip& game, int kind, int goal, int progress) {
  if (!game.link) return;
  game.link->send(progressCall, {std::to_string(kind), std::to_string(goal), std::to_string(progress)});
}

void zgQuillaModeQuestDoneSave(game::mainclip& game, int sn) {
  if (!game.link) return;
  // Ended before its registration was answered: the serial is not known yet, and a done save of 0 would
  // leave the quest open on the server.
  if (sn == 0 && game.questRegistrationWaitNum > game.questDoneBeforeSerialNum) {
    ++game.questDoneBeforeSerialNum;
    return;
  }
  zgQuillaModeQuestDoneSend(*game.link, sn);
}

}  // namespace server
