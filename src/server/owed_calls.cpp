#include "server/owed_calls.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/record_fields.h"
#include "platform/store.h"
#include "record/currencies.h"
#include "record/record.h"
#include "record/request_ids.h"
#include "server/block_save.h"
#include "server/currency.h"
#include "server/daily_bonus_save.h"
#include "server/way_in.h"
#include "stage/stage.h"

namespace server {

namespace {

using game::mainclip;

// The store's entry: the account first, then one owed call a text, its parts apart by a unit separator:
// endpoint, failures so far, then form key and value in turn.
constexpr std::string_view storeKey = "owedCalls";
constexpr char separator = '\x1f';
// The server day (YYYY-MM-DD) of the daily counts owed: the day of the record they were counted on.
constexpr std::string_view countsDayKey = "owedCountsDay";
// The tag of a request that sends what is owed again.
constexpr int resendTag = -1;

// The material and floor saves are owed only for a boutique upgrade's own request.
constexpr std::string_view upgradeBlocks[] = {"func_No4", "func_No7"};
constexpr std::string_view questProgress = "func_No32", questDone = "func_No33", dailyCount = "func_No55";
// A delivery board's gift to one who helped fill it: owed from its sending (gift_save.h) until the server
// mails it or refuses it for good.
constexpr std::string_view giftMail = "func_No40";
// A mail's delete, owed with the reward it gives, which waits for it (Request::after).
constexpr std::string_view mailDelete = "func_No41";

// The currency calls: kept owed only from their sending (owedSent). Neither they nor the takes that give
// are ever given up on time.
std::optional<Currency> currencyCall(std::string_view endpoint) {
  for (std::size_t i = 0; i < std::size(record::currencies); ++i)
    if (record::currencies[i].gain == endpoint || record::currencies[i].spend == endpoint)
      return static_cast<Currency>(i);
  return std::nullopt;
}

// The takes whose answer gives (owedTakeGives).
std::map<std::string, std::function<void(mainclip&, const Json&)>, std::less<>>& takeGives() {
  static std::map<std::string, std::function<void(mainclip&, const Json&)>, std::less<>> gives;
  return gives;
}

// Calls that any answer of the game's own request settles, since its reply acted on it.
bool settledByAnswer(std::string_view endpoint) {
  return currencyCall(endpoint) || takeGives().contains(endpoint);
}

struct Owed {
  std::string endpoint;
  int tries = 0;
  platform::Form form;
  std::string after;  // the id of the price this grant is bought with (Request::after)
};

// The key under which an owed grant's price id is kept among its form's pairs: no form key is empty.
constexpr std::string_view afterKey = "";

struct OwedList {
  std::int64_t uid = 0;
  std::vector<Owed> calls;
};

std::vector<std::string> splitParts(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back().push_back(c);
  }
  return parts;
}

OwedList load(const mainclip& game) {
  OwedList list;
  const auto value = game.zgQuillaModeData.get(std::string(storeKey));
  const auto* texts = value ? std::get_if<std::vector<std::string>>(&*value) : nullptr;
  if (!texts || texts->empty()) return list;
  list.uid = game::toInt((*texts)[0]).value_or(0);
  for (std::size_t i = 1; i < texts->size(); ++i) {
    const std::vector<std::string> parts = splitParts((*texts)[i]);
    if (parts.size() < 2 || parts.size() % 2 != 0) continue;  // not one of ours
    Owed owed{parts[0], static_cast<int>(game::toInt(parts[1]).value_or(0)), {}, {}};
    for (std::size_t p = 2; p + 1 < parts.size(); p += 2) {
      if (parts[p] == afterKey)
        owed.after = parts[p + 1];
      else
        owed.form.emplace_back(parts[p], parts[p + 1]);
    }
    list.calls.push_back(std::move(owed));
  }
  return list;
}

void save(mainclip& game, const OwedList& list) {
  std::vector<std::string> texts;
  if (!list.calls.empty()) {
    texts.push_back(std::to_string(list.uid));
    for (const Owed& owed : list.calls) {
      std::string text = owed.endpoint + separator + std::to_string(owed.tries);
      for (const auto& [key, value] : owed.form) text += separator + key + separator + value;
      if (!owed.after.empty()) text += separator + std::string(afterKey) + separator + owed.after;
      texts.push_back(std::move(text));
    }
  }
  // A failed write keeps the list in memory for this run.
  game.zgQuillaModeData.set(std::string(storeKey), std::move(texts));
}

// The record key that a block save writes under this form key.
const record::Key* blockKey(std::string_view endpoint, std::string_view formKey) {
  for (const record::Key* key : record::saveFields(endpoint))
    if (key->formName() == formKey) return key;
  return nullptr;
}

std::string deviceValue(const mainclip& game, const record::Key& key) {
  std::string value = game.fields->get(game::stateFieldOf(key)).value_or("");
  // A rack emptied on the device goes as "EMPTY", as its own save sends it: "" would keep the server's goods.
  if (key.kind == record::Kind::Rack && value.empty()) value = record::emptyRack;
  return value;
}

const std::string* formValue(const platform::Form& form, std::string_view key) {
  for (const auto& [name, value] : form)
    if (name == key) return &value;
  return nullptr;
}

void setFormValue(platform::Form& form, const std::string& key, std::string value) {
  for (auto& [name, v] : form)
    if (name == key) {
      v = std::move(value);
      return;
    }
  form.emplace_back(key, std::move(value));
}

// A grant that waits for a price or a delete still owed (Request::after).
bool waitsOnOwed(const OwedList& list, const Owed& owed) {
  return !owed.after.empty() && std::any_of(list.calls.begin(), list.calls.end(), [&](const Owed& o) {
    const std::string* id = formValue(o.form, record::requestIdField);
    return id && *id == owed.after;
  });
}

bool isGrant(std::string_view endpoint) {
  const auto currency = currencyCall(endpoint);
  return currency && record::currencies[static_cast<std::size_t>(*currency)].gain == endpoint;
}

using QuietKinds = std::map<std::string, CallKind, std::less<>>;

// The quiet kind of the endpoint among `kinds`, which `make` finishes on first use: nothing waits on it and
// it counts for no step.
template <class Make>
const CallKind& quietKind(QuietKinds& kinds, std::string_view endpoint, Make make) {
  auto it = kinds.find(endpoint);
  if (it == kinds.end()) {
    it = kinds.emplace(std::string(endpoint), CallKind{}).first;
    it->second.endpoint = it->first;
    it->second.quiet = true;
    make(it->second);
  }
  return it->second;
}

// The quiet kind of each endpoint that a resend goes out under: the same lane as the endpoint's own
// requests, so that it keeps its place among them.
const CallKind& resendKind(std::string_view endpoint) {
  static QuietKinds kinds;
  return quietKind(kinds, endpoint, [endpoint](CallKind& kind) {
    kind.lost = [](Link& link, const Request& lost) { owedKeep(link.game(), lost); };
    kind.releasesOnRefusal = endpoint == mailDelete;
    // A currency call settled at last: its first reply's total may be older than later calls, and a
    // refusal leaves the device ahead, so the balance is asked again.
    if (const auto currency = currencyCall(endpoint))
      kind.reply = [c = *currency](Link& link, const Json& reply, const Request& sent) {
        if (owedTakenBy(sent, reply)) currencyBalanceAsk(link.game(), c);
      };
    // A take answered at last gives what it brings.
    if (takeGives().contains(endpoint))
      kind.reply = [](Link& link, const Json& reply, const Request& sent) {
        const auto give = takeGives().find(sent.kind->endpoint);
        if (resultOf(reply) == "ok" && give != takeGives().end()) give->second(link.game(), reply);
      };
  });
}

void resendAnswered(mainclip& game, const Request& sent) {
  if (sent.tag == resendTag && game.owedResendsOut > 0) --game.owedResendsOut;
}

}  // namespace

std::optional<Owing> owingOf(std::string_view endpoint) {
  // The decorations, the staff and the atelier's racks among them (what a purchase or a pick-up put there),
  // and the warehouse's racks: a warehouse save lost at the day's close while the floor's landed would leave
  // the goods moved out of the warehouse on both.
  static constexpr std::string_view blocks[] = {"func_No1",  "func_No2",  "func_No3", "func_No5",
                                                "func_No6",  "func_No8",  "func_No9", "func_No22",
                                                "func_No23", "func_No24", "func_No25"};
  if (std::find(std::begin(blocks), std::end(blocks), endpoint) != std::end(blocks)) return Owing::Fields;
  if (std::find(std::begin(upgradeBlocks), std::end(upgradeBlocks), endpoint) != std::end(upgradeBlocks))
    return Owing::Fields;
  if (endpoint == questProgress) return Owing::Latest;
  if (endpoint == questDone || endpoint == dailyCount || endpoint == giftMail || endpoint == mailDelete ||
      settledByAnswer(endpoint))
    return Owing::Each;
  return std::nullopt;
}

bool refusalStands(const Json& reply) {
  return !resultOf(reply).empty() && resultOf(reply) != "ok" &&
         !(hasMessage(reply, "NotMember") || hasMessage(reply, "ServerError") ||
           hasMessage(reply, "TryLater"));
}

bool grantStaysOwed(const Request& sent, const Json& reply) {
  return isGrant(sent.kind->endpoint) && !resultOf(reply).empty() && resultOf(reply) != "ok" &&
         !refusalStands(reply);
}

bool owedTakenBy(const Request& sent, const Json& reply) {
  if (resultOf(reply) == "ok") return true;
  // A grant is settled only by the server's taking it or refusing it for good, whoever sent it.
  if (grantStaysOwed(sent, reply)) return false;
  if (settledByAnswer(sent.kind->endpoint)) {
    // The game's own request has acted on any answer (a refusal undone, a purchase's price given back).
    // A re-send's refusal that a later one may not meet (the session ended, the server failed, a limit)
    // leaves it owed.
    if (resultOf(reply).empty()) return false;
    return sent.tag != resendTag || refusalStands(reply);
  }
  // A gift refused for good (no unit of the recipient's left to mail, a board unknown) is never mailed.
  if (sent.kind->endpoint == giftMail) return refusalStands(reply);
  // Answers that no resend can change: the quest already ended, never the server's, or another player's.
  if (sent.kind->endpoint == questDone)
    return hasMessage(reply, "Complete") || hasMessage(reply, "NotFound") || hasMessage(reply, "NotOwner");
  // A mail's delete refused for good: what a resend would meet again (CallKind::releasesOnRefusal).
  if (sent.kind->endpoint == mailDelete) return refusalStands(reply);
  return sent.kind->endpoint == questProgress && hasMessage(reply, "NotFound");
}

void owedKeep(mainclip& game, const Request& sent, bool refused) {
  resendAnswered(game, sent);
  const auto owing = owingOf(sent.kind->endpoint);
  if (!owing || game.myUid <= 0) return;
  if (std::find(std::begin(upgradeBlocks), std::end(upgradeBlocks), sent.kind->endpoint) !=
          std::end(upgradeBlocks) &&
      sent.tag != upgradeSaveTag && sent.tag != resendTag)
    return;
  // A currency call is owed only when it was from its sending.
  if (currencyCall(sent.kind->endpoint) && sent.tag != resendTag &&
      !(sent.kind->owedFromSend && sent.kind->owedFromSend(sent)))
    return;
  OwedList list = load(game);
  if (list.uid != game.myUid) list = OwedList{game.myUid, {}};
  const std::string endpoint(sent.kind->endpoint);
  auto same = [&](const Owed& o) {
    return o.endpoint == endpoint && (*owing != Owing::Each || o.form == sent.form);
  };
  auto it = std::find_if(list.calls.begin(), list.calls.end(), same);
  if (it == list.calls.end()) it = list.calls.insert(list.calls.end(), Owed{endpoint, 0, {}, sent.after});
  if (refused) ++it->tries;
  if (it->tries > owedMostTries && !settledByAnswer(endpoint)) {
    list.calls.erase(it);  // refused again and again: what the server holds stands
    save(game, list);
    return;
  }
  if (*owing == Owing::Fields) {
    // The device's value of every field the request carried, as it stands after the reply's own steps (a
    // refused upgrade or research input is already back where the server holds it).
    for (const auto& [key, value] : sent.form) {
      if (value.empty()) continue;
      if (const record::Key* k = blockKey(endpoint, key)) setFormValue(it->form, key, deviceValue(game, *k));
    }
  } else {
    it->form = sent.form;
  }
  save(game, list);
  if (endpoint == dailyCount)
    game.zgQuillaModeData.set(std::string(countsDayKey), game.currentDBTime.substr(0, 10));
}

void owedTakeGives(std::string_view endpoint, std::function<void(mainclip&, const Json&)> give) {
  takeGives()[std::string(endpoint)] = std::move(give);
}

bool owedAsSent(const Request& sent) {
  if (owingOf(sent.kind->endpoint) != Owing::Fields) return false;
  return std::find(std::begin(upgradeBlocks), std::end(upgradeBlocks), sent.kind->endpoint) ==
             std::end(upgradeBlocks) ||
         sent.tag == upgradeSaveTag;
}

void owedSent(mainclip& game, const std::vector<Request>& sent) {
  if (game.myUid <= 0 || sent.empty()) return;
  OwedList list = load(game);
  if (list.uid != game.myUid) list = OwedList{game.myUid, {}};
  for (const Request& request : sent) {
    const std::string endpoint(request.kind->endpoint);
    if (owingOf(endpoint) == Owing::Fields) {
      // The block's one entry: each field the save carries, with the value it carries ("" keeps the
      // server's and is owed by nothing).
      auto it = std::find_if(list.calls.begin(), list.calls.end(),
                             [&](const Owed& o) { return o.endpoint == endpoint; });
      if (it == list.calls.end()) it = list.calls.insert(list.calls.end(), Owed{endpoint, 0, {}, {}});
      for (const auto& [key, value] : request.form)
        if (!value.empty() && blockKey(endpoint, key)) setFormValue(it->form, key, value);
      if (it->form.empty()) list.calls.erase(it);
      continue;
    }
    if (std::none_of(list.calls.begin(), list.calls.end(),
                     [&](const Owed& o) { return o.endpoint == endpoint && o.form == request.form; }))
      list.calls.push_back(Owed{endpoint, 0, request.form, request.after});
  }
  save(game, list);
}

void owedPriceRefused(mainclip& game, const Request& price) {
  const std::string id = requestIdOf(price);
  if (id.empty()) return;
  OwedList list = load(game);
  std::vector<Currency> cancelled;
  const auto grants = std::ranges::remove_if(list.calls, [&](const Owed& o) {
    if (o.after != id) return false;
    if (const auto currency = currencyCall(o.endpoint)) cancelled.push_back(*currency);
    return true;
  });
  if (grants.empty()) return;
  list.calls.erase(grants.begin(), grants.end());
  save(game, list);
  // The game's own price: its grants never went and are taken back on the device (CallKind::cancelled).
  // A resend's: the device counted them in an earlier run, so the balance is asked again.
  if (price.tag == resendTag)
    for (const Currency currency : cancelled) currencyBalanceAsk(game, currency);
}

void owedTaken(mainclip& game, const Request& sent) {
  resendAnswered(game, sent);
  const auto owing = owingOf(sent.kind->endpoint);
  if (!owing) return;
  OwedList list = load(game);
  if (list.calls.empty()) return;
  const std::string endpoint(sent.kind->endpoint);
  const std::size_t before = list.calls.size();
  bool changed = false;
  for (auto it = list.calls.begin(); it != list.calls.end();) {
    bool drop = false;
    if (it->endpoint == endpoint) {
      if (*owing == Owing::Fields) {
        // What this save carried is on the server now; the rest of the block stays owed, a resend's too: a
        // save that failed while it waited behind it owes what the resend did not carry. A field that the
        // device holds as "" no resend can carry ("" keeps the server's), so a resend taken ends it.
        const std::size_t had = it->form.size();
        std::erase_if(it->form, [&](const auto& field) {
          const std::string* carried = formValue(sent.form, field.first);
          if (!carried) return false;
          if (!carried->empty() || sent.tag != resendTag) return !carried->empty();
          const record::Key* key = blockKey(endpoint, field.first);
          return !key || deviceValue(game, *key).empty();
        });
        changed = changed || it->form.size() != had;
        drop = it->form.empty();
      } else {
        drop = *owing != Owing::Each || it->form == sent.form;
      }
    }
    // A quest ended on the server takes no more progress.
    if (endpoint == questDone && it->endpoint == questProgress) drop = true;
    it = drop ? list.calls.erase(it) : it + 1;
  }
  if (changed || list.calls.size() != before) save(game, list);
}

bool owes(const mainclip& game, std::string_view endpoint) {
  const OwedList list = load(game);
  if (list.uid != game.myUid) return false;
  return std::any_of(list.calls.begin(), list.calls.end(),
                     [&](const Owed& o) { return endpoint.empty() || o.endpoint == endpoint; });
}

void owedResend(Link& link) {
  mainclip& game = link.game();
  if (game.link != &link || game.owedRecordLoaded == 0 || game.owedResendsOut > 0) return;
  const std::int64_t now = game.stage.elapsedMs();
  if (now < game.owedNextResendMs) return;
  game.owedNextResendMs = now + owedResendMs;
  dailyBonusResend(link);
  const OwedList list = load(game);
  if (list.uid != game.myUid) return;
  for (const Owed& owed : list.calls) {
    // A grant goes only once its price (or the mail's delete) is taken: while that is owed, it waits.
    if (waitsOnOwed(list, owed)) continue;
    const CallKind& kind = resendKind(owed.endpoint);
    platform::Form form = owed.form;
    if (owingOf(owed.endpoint) == Owing::Fields) {
      // The whole of what is owed, as the device holds it now, and "" for the rest of the block.
      form = {{"ud", std::to_string(game.myUid)}};
      for (const record::Key* key : record::saveFields(owed.endpoint)) {
        const std::string name(key->formName());
        form.emplace_back(name, formValue(owed.form, name) ? deviceValue(game, *key) : std::string{});
      }
    }
    // A grant still on its way as first sent waits for that answer.
    if (link.carries(owed.endpoint, form)) continue;
    ++game.owedResendsOut;
    link.resend(kind, std::move(form), resendTag);
  }
}

namespace {

// The tag of a grant sent for a boutique that moved away.
constexpr int movedAwayTag = -2;

void forget(mainclip& game, const Request& sent) {
  OwedList list = load(game);
  const auto before = list.calls.size();
  std::erase_if(list.calls,
                [&](const Owed& o) { return o.endpoint == sent.kind->endpoint && o.form == sent.form; });
  if (list.calls.size() != before) save(game, list);
}

const CallKind& movedAwayKind(std::string_view endpoint) {
  static QuietKinds kinds;
  return quietKind(kinds, endpoint, [](CallKind& kind) {
    kind.movedAway = true;
    kind.reply = [](Link& link, const Json& reply, const Request& sent) {
      if (resultOf(reply) == "ok" || refusalStands(reply) || hasMessage(reply, "NotMember"))
        forget(link.game(), sent);
    };
  });
}

}  // namespace

void owedMovedAway(Link& link) {
  const OwedList list = load(link.game());
  if (list.uid <= 0) return;
  for (const Owed& owed : list.calls) {
    if (!isGrant(owed.endpoint) || waitsOnOwed(list, owed)) continue;
    if (link.carries(owed.endpoint, owed.form)) continue;
    link.resend(movedAwayKind(owed.endpoint), owed.form, movedAwayTag);
  }
}

namespace {

// Where a record key's value sits in our own copy of the load reply, for writing; null when it is missing.
Json* recordSlot(Json& reply, const record::Key& key) {
  return const_cast<Json*>(recordValue(reply, key));
}

std::string slotText(const Json* slot) {
  if (!slot || slot->is_null()) return {};
  return slot->is_string() ? slot->get<std::string>() : slot->dump();
}

}  // namespace

Json owedOverRecord(mainclip& game, const Json& reply) {
  game.owedRecordLoaded = 1;
  game.owedNextResendMs = 0;
  game.owedResendsOut = 0;  // a new way in: nothing of the earlier lanes is out any more
  dailyBonusOverRecord(game, reply);
  OwedList list = load(game);
  if (list.calls.empty()) return reply;
  if (list.uid != game.myUid) {
    save(game, OwedList{});
    return reply;
  }
  Json out = reply;
  const record::Key* sn = record::find("sn");
  const record::Key* kind = record::find("questTypNum");
  // A daily count belongs to its server day: one owed from an earlier day is dropped, and one of today goes
  // again with its id (the server counts it once). It is not laid over the counter, since a count whose
  // answer alone was lost is in it already.
  const record::Key* now = record::find("currentTime");
  const Json* nowSlot = now ? recordValue(out, *now) : nullptr;
  const auto countsDay = game.zgQuillaModeData.get(std::string(countsDayKey));
  const std::string* owedDay = countsDay ? std::get_if<std::string>(&*countsDay) : nullptr;
  if (!owedDay || owedDay->empty() || slotText(nowSlot).substr(0, 10) != *owedDay)
    std::erase_if(list.calls, [](const Owed& o) { return o.endpoint == dailyCount; });
  for (const Owed& owed : list.calls) {
    if (owingOf(owed.endpoint) == Owing::Fields) {
      for (const auto& [name, value] : owed.form)
        if (const record::Key* key = blockKey(owed.endpoint, name))
          if (Json* slot = recordSlot(out, *key)) *slot = value;
      continue;
    }
    Json* questSn = sn ? recordSlot(out, *sn) : nullptr;
    if (!questSn || slotText(questSn).empty() || slotText(questSn) == "0") continue;
    if (owed.endpoint == questDone && formValue(owed.form, "sn") &&
        *formValue(owed.form, "sn") == slotText(questSn)) {
      out[std::string(record::group(sn->group).name)] = "";  // the quest ended: none is active
    } else if (owed.endpoint == questProgress && formValue(owed.form, "qn") &&
               *formValue(owed.form, "qn") == slotText(recordSlot(out, *kind))) {
      for (const char* field : {"questChallengeNum", "questProgressNum"})
        if (const std::string* value = formValue(owed.form, field))
          if (Json* slot = recordSlot(out, *record::find(field))) *slot = *value;
    }
  }
  save(game, list);
  return out;
}

}  // namespace server
