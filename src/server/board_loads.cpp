#include "server/board_loads.h"

#include <optional>
#include <string>
#include <vector>

#include "game/mainclip.h"
#include "server/link.h"

namespace server {

namespace {

// A field of an advert or a mail as the reply gave it: a text as it stands, a number in decimal.
std::optional<std::string> entryText(const Json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  return std::nullopt;
}

// Every entry of `list` with each of `keys`, or nothing when one is missing or of another kind.
std::optional<std::vector<std::vector<std::string>>> entries(const Json& reply, const char* list,
                                                             std::initializer_list<const char*> keys) {
  auto it = reply.find(list);
  if (it == reply.end()) return std::vector<std::vector<std::string>>{};
  if (!it->is_array()) return std::nullopt;
  std::vector<std::vector<std::string>> out;
  for (const Json& e : *it) {
    if (!e.is_object()) return std::nullopt;
    std::vector<std::string> row;
    for (const char* key : keys) {
      auto v = entryText(e, key);
      if (!v) return std::nullopt;
      row.push_back(std::move(*v));
    }
    out.push_back(std::move(row));
  }
  return out;
}

const CallKind adDataLoad{
    .endpoint = "func_No21",
    .fields = {},
    .sendsUid = false,
    .reply =
        [](Link& link, const Json& reply, const Request&) {
          game::mainclip& game = link.game();
          if (resultOf(reply) != "ok") return;
          const auto ads = entries(reply, "Ad", {"uid", "info", "enddate"});
          if (!ads) return;  // a board it cannot read changes nothing
          // The board as it stands now replaces the one held, so an advert is never listed twice.
          game.adVerUserUidInfo.clear();
          game.adVerTextExpInfo.clear();
          game.adVerEndTimeInfo.clear();
          for (const auto& ad : *ads) {
            game.adVerUserUidInfo.push_back(ad[0]);
            game.adVerTextExpInfo.push_back(ad[1]);
            game.adVerEndTimeInfo.push_back(ad[2]);
          }
          // The banner reads the list at its rotation index: one past a shorter board starts it again.
          if (game.adverOutputExpCount < 0 ||
              game.adverOutputExpCount >= static_cast<int>(game.adVerTextExpInfo.size()))
            game.adverOutputExpCount = 0;
          if (game.gameMenuNum == 1 && game.adverExpOutputStart) game.adverExpOutputStart(game);
          if (game.advertBoardLoadedProc) game.advertBoardLoadedProc(game);
        },
};

const CallKind giftboxDataLoad{
    .endpoint = "func_No39",
    .fields = {},
    .reply =
        [](Link& link, const Json& reply, const Request&) {
          game::mainclip& game = link.game();
          if (giftboxListReplace(game, reply) && game.mailboxListSet) game.mailboxListSet(game);
        },
};

}  // namespace

void zgQuillaModeAdDataLoad(game::mainclip& game) {
  game.link->send(adDataLoad, {});
}

bool giftboxListReplace(game::mainclip& game, const Json& reply) {
  if (resultOf(reply) != "ok") return false;
  const auto mails = entries(reply, "mail", {"sn", "typ", "subtyp", "reward", "title"});
  if (!mails) return false;
  std::vector<std::string>* lists[] = {&game.mailboxSNArray, &game.mailboxTypArray, &game.mailboxSubTypArray,
                                       &game.mailboxNumArray, &game.mailboxMessageArray};
  for (auto* l : lists) l->clear();
  for (const auto& mail : *mails)
    for (std::size_t i = 0; i < 5; ++i) lists[i]->push_back(mail[i]);
  return true;
}

void zgQuillaModeGiftboxDataLoad(game::mainclip& game) {
  game.link->send(giftboxDataLoad, {});
}

}  // namespace server
