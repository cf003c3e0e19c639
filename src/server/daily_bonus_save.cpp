#include "server/daily_bonus_save.h"

#include <map>
#include <vector>

#include "game/fields.h"
#include "game/mainclip.h"
#include "platform/store.h"
#include "record/record.h"
#include "server/way_in.h"

namespace server {

namespace {

using game::mainclip;

// The store's entry of the owed bonus: the account, the day it was taken (YYYYMMDD), the ladder's set and
// day, the amount, then the request's form keys and values in turn.
constexpr std::string_view storeKey = "dailyBonusOwed";

struct Owed {
  std::int64_t uid = 0;
  std::string day;
  DailyBonusTaken taken;
  platform::Form form;
};

std::optional<Owed> load(const mainclip& game) {
  const auto value = game.zgQuillaModeData.get(std::string(storeKey));
  const auto* texts = value ? std::get_if<std::vector<std::string>>(&*value) : nullptr;
  if (!texts || texts->size() < 5 || texts->size() % 2 == 0) return std::nullopt;
  const auto& t = *texts;
  Owed owed{game::toInt(t[0]).value_or(0),
            t[1],
            {static_cast<int>(game::toInt(t[2]).value_or(0)), static_cast<int>(game::toInt(t[3]).value_or(0)),
             game::toInt(t[4]).value_or(0)},
            {}};
  for (std::size_t i = 5; i + 1 < t.size(); i += 2) owed.form.emplace_back(t[i], t[i + 1]);
  return owed;
}

void save(mainclip& game, const std::optional<Owed>& owed) {
  std::vector<std::string> texts;
  if (owed) {
    texts = {std::to_string(owed->uid), owed->day, std::to_string(owed->taken.set),
             std::to_string(owed->taken.day), std::to_string(owed->taken.amount)};
    for (const auto& [key, value] : owed->form) {
      texts.push_back(key);
      texts.push_back(value);
    }
  }
  game.zgQuillaModeData.set(std::string(storeKey), std::move(texts));
}

// The owed bonus is answered: it is owed no longer, whichever answer it was.
void settle(mainclip& game, const platform::Form& form) {
  const auto owed = load(game);
  if (owed && owed->form == form) save(game, std::nullopt);
}

// YYYYMMDD of a date and time text ("YYYY-MM-DD hh:mm:ss").
std::string dayOf(std::string_view dateTime) {
  std::string day;
  for (char c : dateTime.substr(0, 10))
    if (c != '-') day.push_back(c);
  return day;
}

std::function<void(mainclip&, const DailyBonusTaken&)>& payer() {
  static std::function<void(mainclip&, const DailyBonusTaken&)> pay;
  return pay;
}

void pay(mainclip& game, const DailyBonusTaken& taken) {
  if (payer()) payer()(game, taken);
}

// What each bonus sent does on a refusal, by the request's tag.
std::map<int, std::function<void(mainclip&)>>& waitingRefusals() {
  static std::map<int, std::function<void(mainclip&)>> refusals;
  return refusals;
}

// Only the player number goes out; a lost request, or one whose answer came broken, goes out again with its
// own id.
const CallKind dailyBonus{.endpoint = "func_No38",
                          .fields = {},
                          .reply =
                              [](Link& link, const Json& reply, const Request& sent) {
                                auto it = waitingRefusals().find(sent.tag);
                                if (it == waitingRefusals().end()) return;
                                auto refused = std::move(it->second);
                                waitingRefusals().erase(it);
                                mainclip& game = link.game();
                                const auto owed = load(game);
                                settle(game, sent.form);
                                if (resultOf(reply) == "ok") {
                                  if (owed && owed->form == sent.form) pay(game, owed->taken);
                                } else if (refused) {
                                  refused(game);
                                }
                              },
                          .resendsBroken = true};

// The owed bonus sent again, quietly: its "ok" is the server's first answer to the mark, and pays. A
// refusal that a later resend may not meet (the session ended, the server failed, a limit) leaves it owed;
// any other ("Exist": another take won that day) ends it. A lost or broken one waits for the next round.
const CallKind dailyBonusAgain{.endpoint = "func_No38",
                               .fields = {},
                               .reply =
                                   [](Link& link, const Json& reply, const Request& sent) {
                                     mainclip& game = link.game();
                                     const auto owed = load(game);
                                     if (!owed || owed->form != sent.form) return;
                                     const std::string result = resultOf(reply);
                                     if (result.empty() || hasMessage(reply, "NotMember") ||
                                         hasMessage(reply, "ServerError") || hasMessage(reply, "TryLater"))
                                       return;
                                     save(game, std::nullopt);
                                     if (result == "ok") pay(game, owed->taken);
                                   },
                               .lost = [](Link&, const Request&) {},
                               .quiet = true};

}  // namespace

void dailyBonusPays(std::function<void(mainclip&, const DailyBonusTaken&)> pay) {
  payer() = std::move(pay);
}

void zgQuillaModeDailyBounsSave(mainclip& game, const DailyBonusTaken& taken,
                                std::function<void(mainclip&)> refused) {
  static int sent = 0;
  waitingRefusals()[++sent] = std::move(refused);
  game.link->send(dailyBonus, {}, sent);
  // Kept in the same frame as it goes, before any answer is read: a kill from here on leaves it owed.
  if (const Request* request = game.link->lastWaiting(dailyBonus.endpoint); request && game.myUid > 0)
    save(game,
         Owed{game.myUid, game.currentYear + game.currentMonth + game.currentDay, taken, request->form});
}

void dailyBonusOverRecord(mainclip& game, const Json& reply) {
  const auto owed = load(game);
  if (!owed) return;
  const record::Key* last = record::find("isSaveDateString");
  const Json* marked = last ? recordValue(reply, *last) : nullptr;
  const std::string markedDay = marked && marked->is_string() ? dayOf(marked->get<std::string>()) : "";
  // Another account's, or a mark the server never had: what the server holds stands.
  if (owed->uid != game.myUid || markedDay < owed->day) save(game, std::nullopt);
}

void dailyBonusResend(Link& link) {
  const auto owed = load(link.game());
  if (!owed || owed->uid != link.game().myUid || link.carries(dailyBonus.endpoint, owed->form)) return;
  link.resend(dailyBonusAgain, owed->form, 0);
}

bool dailyBonusOwed(const mainclip& game) {
  const auto owed = load(game);
  return owed && owed->uid == game.myUid;
}

}  // namespace server
