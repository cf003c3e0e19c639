#include "server/way_in.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cloth.h"
#include "game/fields.h"
#include "game/game_start.h"
#include "game/launch.h"
#include "game/mainclip.h"
#include "game/record_fields.h"
#include "game/shell.h"
#include "game/title.h"
#include "record/record.h"
#include "server/account.h"
#include "server/board_loads.h"
#include "server/owed_calls.h"
#include "server/record_growth.h"
#include "server/top_sales_save.h"
#include "stage/clip.h"

namespace server {

namespace {

game::TitleScreen* restingTitle(game::mainclip& game) {
  auto* title = static_cast<game::TitleScreen*>(game.titleMC);
  return title && title->clip().currentFrame() == 131 ? title : nullptr;
}

void versionCheckAndOpen(game::mainclip& game) {
  if (versionIsNewer(game.qmGameVersionInfo, game.localGameVersionInfo)) {
    game::messageMCOpen(game, "versionup");
    return;
  }
  game.isRecordLoadedNum = 1;
  auto* title = restingTitle(game);
  if (!title) return;
  // A later sign-in in the same run: what the game-start stage and the map's opening did at the first entry
  // runs here for the new record, since neither will run again.
  if (game.isAppStartNum == 1) {
    if (game.adverCountNum < game.eventNum[9]) {
      if (game.rewardedVideoSetup) game.rewardedVideoSetup(game);
    } else {
      game.isRewardAdverLoadedNum = 0;  // no video left today
    }
    zgQuillaModeGiftboxDataLoad(game);
    if (game.questDataInfoSet) game.questDataInfoSet(game);
    game::isInitCheck(game);
  }
  // The server's event notice, for Korean play only, unless the player turned it off.
  if (game.gameLanguage == "ko" && game.isIntroMcNum == 0 && game.isEventNum == 1 && game.qmGameEventNum == 1)
    game::messageMCOpen(game, "event");
  title->setContinue(game::Continue::Start);
}

const CallKind keyCheck{
    .endpoint = "Chk_Key",
    .fields = {"mk"},
    .sendsUid = false,
    .waited = true,
    .reply =
        [](Link& link, const Json& reply, const Request&) {
          game::mainclip& game = link.game();
          const std::string result = resultOf(reply);
          if (result == "Exist") {
            if (!accountFound(game, reply)) return;
            zgQuillaModeAdDataLoad(game);
            zgQuillaModeDataLoad(link);
          } else if (result == "Server_OFF") {
            const auto it = reply.find("Link");
            game.serverMaintenanceLink = it != reply.end() && it->is_string() ? it->get<std::string>() : "";
            game::messageMCOpen(game, "servermaintenance");
          } else if (result == "error" && hasMessage(reply, "MemberNotFound")) {
            owedMovedAway(link);
            memberNotFound(game);
          } else {
            game::connectionErrorProc(game);  // the title would wait for ever
          }
        },
};

const CallKind dataLoad{
    .endpoint = "Load_Data",
    .fields = {},
    .waited = true,
    .reply =
        [](Link& link, const Json& reply, const Request&) {
          game::mainclip& game = link.game();
          game.dataLoadLostNum = 0;
          if (resultOf(reply) != "ok") {
            game::connectionErrorProc(game);
            return;
          }
          // What the device still owes the server stands over what the server sent.
          const Json record = owedOverRecord(game, reply);
          const std::vector<std::string_view> grown = grownLists(record);
          if (!applyRecord(game, record)) {
            // The state is not the record's: what is owed must not go out with the device's values.
            game.owedRecordLoaded = 0;
            game::connectionErrorProc(game);
            return;
          }
          recordGrowthSave(game, grown);
          heldKindsSave(game);
          if (game.recordLoadedProc) game.recordLoadedProc(game);
          versionCheckAndOpen(game);
        },
    // A lost load starts the way in again from the key check. The key check's reply, and any other on the
    // way, resets the shared retry count, so the way in counts its lost loads itself: a load that never
    // arrives ends in the connection error instead of a title that loads for ever.
    .lost =
        [](Link& link, const Request&) {
          game::mainclip& game = link.game();
          if (++game.dataLoadLostNum >= game.dataConnectCheckMaxNum) {
            game.dataLoadLostNum = 0;
            game::connectionErrorProc(game);
            return;
          }
          zgQuillaModeMyKeyCheck(link, game.googlePlayIDString);
        },
};

bool noQuest(const Json& reply) {
  auto it = reply.find("Quest");
  return it != reply.end() &&
         ((it->is_string() && it->get<std::string>().empty()) || (it->is_array() && it->empty()));
}

std::optional<std::string> numberWire(const Json& v) {
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_number_float()) {
    const std::optional<std::int64_t> n = game::wholeNumber(v.get<double>());
    if (!n) return std::nullopt;
    return std::to_string(*n);
  }
  if (!v.is_string()) return std::nullopt;
  const std::string s = v.get<std::string>();
  if (s.empty()) return "0";
  if (!game::toInt(s)) return std::nullopt;
  return s;
}

// The key's value as its state field takes it, or nothing when it is not of its kind.
std::optional<std::string> converted(const record::Key& key, const Json& v) {
  if (key.kind == record::Kind::Number) {
    std::optional<std::string> wire = numberWire(v);
    // A number of the record is kept within its range on the device as on the server.
    if (wire && key.source == record::Source::Record)
      if (const auto n = game::toInt(*wire)) wire = std::to_string(key.range.clamp(*n));
    return wire;
  }
  if (!v.is_string()) {
    if (key.kind == record::Kind::Text && v.is_number()) return v.dump();
    return std::nullopt;
  }
  std::string text = v.get<std::string>();
  if (key.kind == record::Kind::Text) return text;
  if (key.kind == record::Kind::Rack && text == record::emptyRack) return std::string{};
  std::vector<std::string> entries = text.empty() ? record::newGameList(key) : cutRecordList(key, text);
  // A short list is padded to its new-game length, so that readers can index the whole catalogue.
  const std::size_t length = record::newGameList(key).size();
  if (key.kind == record::Kind::List) {
    while (entries.size() < length) entries.push_back("0");
    for (auto& e : entries) {
      if (e.empty()) e.push_back('0');
      if (!game::toInt(e)) return std::nullopt;
    }
  }
  return record::joinList(entries);
}

// The truck's order record as the load keeps it: eight whole numbers, or eight zeros (no order) for a
// stored text that is not, so that a damaged record never blocks the truck nor the whole load. An empty
// text keeps the record as it was: nothing.
std::optional<std::string> truckRecordText(const Json& v) {
  if (!v.is_string() && !v.is_number()) return std::nullopt;
  const std::string text = v.is_string() ? v.get<std::string>() : v.dump();
  if (text.empty()) return std::nullopt;
  const std::vector<std::string> entries = record::splitList(text);
  bool whole = entries.size() == record::truckOrderEntries;
  for (const std::string& e : entries) {
    const auto n = game::toInt(e);
    whole = whole && n && *n >= 0 && *n <= INT32_MAX;
  }
  return whole ? record::joinList(entries) : std::string("0,0,0,0,0,0,0,0");
}

// A waiting order is a catalogue item wanted at least once; any other record is no order.
void unpackTruckOrder(game::mainclip& g) {
  const auto& d = g.warehouseDeliveryInfo;
  if (d.empty()) return;
  if (d.size() != record::truckOrderEntries || !data::isClothItem(d[0], d[1]) || d[2] < 1) {
    g.isDeliveryModeNum = 0;
    return;
  }
  g.isDeliveryModeNum = 2;
  int* fields[] = {&g.deliveryClothTypNum,   &g.deliveryClothSubNum,  &g.deliveryClothNum,
                   &g.deliveryClothPriceNum, &g.deliveryRewardExpNum, &g.deliveryRewardTypNum,
                   &g.deliveryRewardNum,     &g.deliveryClothCount};
  for (std::size_t i = 0; i < 8; ++i) *fields[i] = d[i];
}

// The lists of what the player has seen (stories, quests, tutorials): one the record holds empty leaves
// the device's list as it stands, so that nothing seen comes back.
bool emptySeenList(const record::Key& key, const Json& v) {
  static constexpr std::string_view lists[] = {"storyEventDoneArray",  "storyEventDoneArray2",
                                               "storyEventDoneArray3", "storyEventDoneArray4",
                                               "questDoneArray",       "tutorialDataInfoArray"};
  return v.is_string() && v.get_ref<const std::string&>().empty() &&
         std::find(std::begin(lists), std::end(lists), key.name) != std::end(lists);
}

void clearQuest(game::mainclip& g) {
  g.isQuestDoneNum = g.questSnNum = g.questTypNum = g.questChallengeNum = 0;
  g.questRewardNum = g.questProgressNum = g.questScreenNum = g.questRewardTypNum = 0;
  g.questChallengeName.clear();
}

std::optional<std::array<std::int64_t, 3>> versionParts(std::string_view text) {
  std::array<std::int64_t, 3> parts{};
  std::size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    const auto dot = text.find('.', pos);
    if (i < 2 && dot == std::string_view::npos) return std::nullopt;
    const auto part =
        text.substr(pos, i < 2 || dot != std::string_view::npos ? dot - pos : std::string_view::npos);
    const auto n = game::toInt(part);
    if (!n || *n < 0) return std::nullopt;
    parts[i] = *n;
    pos = dot == std::string_view::npos ? text.size() : dot + 1;
  }
  return parts;
}

}  // namespace

std::vector<std::string> cutRecordList(const record::Key& key, std::string_view text) {
  std::vector<std::string> entries = record::splitList(text);
  const std::size_t most = key.mostEntries();
  if (most > 0 && entries.size() > most) entries.resize(most);
  return entries;
}

const Json* recordValue(const Json& reply, const record::Key& key) {
  const record::GroupRow& group = record::group(key.group);
  const Json* holder = &reply;
  if (group.shape == record::Shape::Row || group.shape == record::Shape::Optional) {
    auto it = reply.find(std::string(group.name));
    if (it == reply.end() || !it->is_array() || it->empty() || !(*it)[0].is_object()) return nullptr;
    holder = &(*it)[0];
  } else if (group.shape == record::Shape::Object) {
    auto it = reply.find(std::string(group.name));
    if (it == reply.end() || !it->is_object()) return nullptr;
    holder = &*it;
  }
  auto it = holder->find(std::string(key.name));
  return it == holder->end() ? nullptr : &*it;
}

bool accountFound(game::mainclip& game, const Json& reply) {
  const auto uid = replyNumber(reply, "uid");
  if (!uid) {
    game::connectionErrorProc(game);  // the title would wait for ever
    return false;
  }
  if (auto* title = restingTitle(game)) title->setContinue(game::Continue::Loading);
  game.myUid = *uid;
  return true;
}

void zgQuillaModeMyKeyCheck(Link& link, const std::string& playerId) {
  link.send(keyCheck, {playerId});
}

void zgQuillaModeDataLoad(Link& link) {
  link.send(dataLoad, {});
}

bool applyRecord(game::mainclip& game, const Json& reply) {
  const bool questless = noQuest(reply);
  std::vector<std::pair<std::string, std::string>> writes;
  for (const record::Key& key : record::keys()) {
    if (key.group == record::Group::Quest && questless) continue;
    const Json* v = recordValue(reply, key);
    if (!v) return false;
    if (key.name == "warehouseDeliveryInfo") {
      if (auto text = truckRecordText(*v)) writes.emplace_back(game::stateFieldOf(key), std::move(*text));
      continue;
    }
    if (emptySeenList(key, *v)) continue;
    auto value = converted(key, *v);
    if (!value) return false;
    writes.emplace_back(game::stateFieldOf(key), std::move(*value));
  }
  for (auto& [field, value] : writes)
    if (!game.fields->set(field, value)) return false;
  unpackTruckOrder(game);
  if (questless) clearQuest(game);
  return true;
}

bool versionIsNewer(std::string_view server, std::string_view local) {
  const auto s = versionParts(server), l = versionParts(local);
  return s && l && *s > *l;
}

}  // namespace server
