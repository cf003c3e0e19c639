#include "server/block_save.h"

#include <stdexcept>
#include <utility>

#include "game/mainclip.h"
#include "record/record.h"
#include "server/owed_calls.h"

namespace server {

CallKind blockSaveKind(std::string_view endpoint,
                       std::function<void(Link&, const Json& reply, const Request& sent)> reply) {
  CallKind kind{.endpoint = endpoint, .fields = {}, .reply = std::move(reply)};
  for (const record::Key* key : record::saveFields(endpoint)) kind.fields.push_back(key->formName());
  // A save of a kept block is kept from the moment it goes, so that a kill while it is on its way loses
  // nothing of what it carries (a mail's items, once the mail's delete has gone).
  kind.owedFromSend = owedAsSent;
  return kind;
}

void sendBlockSave(Link& link, const CallKind& kind, const SaveValues& values, int tag) {
  std::vector<std::string> form(kind.fields.size());
  for (const auto& [key, value] : values) {
    std::size_t i = 0;
    while (i < kind.fields.size() && kind.fields[i] != key) ++i;
    if (i == kind.fields.size())
      throw std::logic_error(std::string(kind.endpoint) + " has no field " + std::string(key));
    form[i] = value;
  }
  link.send(kind, form, tag);
}

std::string sentValue(const Request& sent, std::string_view key) {
  for (const auto& [name, value] : sent.form)
    if (name == key) return value;
  return {};
}

void upgradeSaveAnswered(game::mainclip& game, const Json& reply, const Request& sent) {
  if (sent.tag != upgradeSaveTag || game.shopUpgradeWaitNo == 0) return;
  if (resultOf(reply) != "ok" && game.shopUpgradeRefusedProc) game.shopUpgradeRefusedProc(game);
  game.shopUpgradeWaitNo = 0;
  game.shopUpgradePaid = 0;
}

bool upgradeSaveUnanswered(game::mainclip& game, const Request& sent) {
  if (sent.tag != upgradeSaveTag || game.shopUpgradeWaitNo == 0) return false;
  game.shopUpgradeWaitNo = 0;
  game.shopUpgradePaid = 0;
  game.shopUpgradeRefundWaiting = 0;
  return true;
}

void purchaseGrantAnswered(game::mainclip& game, const Json& reply, const Request& sent) {
  if ((sent.tag & purchaseGrantTag) == 0) return;
  // A broken or lost answer says nothing of what the server did: only a refusal gives back.
  const std::string result = resultOf(reply);
  if (result.empty() || result == "ok") return;
  // A purchase of several grants (the point package) gives its price back once, at its first refusal.
  if (std::exchange(game.shopPurchaseRefusedNum, 1) == 0 && game.shopPurchaseRefusedProc)
    game.shopPurchaseRefusedProc(game);
}

void purchaseSaveAnswered(game::mainclip& game, const Json& reply, const Request& sent) {
  if (sent.tag != purchaseSaveTag || !game.purchaseRefusedUndo) return;
  const auto undo = std::exchange(game.purchaseRefusedUndo, {});
  if (resultOf(reply) != "ok") undo(game);
}

}  // namespace server
