// The ranking load: one ranking's rows, as the server orders them; whatever the answer, the screen's load
// ends with it, so the overlay never stays up.
#include <string>

#include "game/mainclip.h"
#include "server/link.h"
#include "social/ranking_screen.h"

namespace social {

namespace {

RankingScreen* screenOf(game::mainclip& game) {
  return dynamic_cast<RankingScreen*>(game.menuMC[rankingScreenNum]);
}

// A row's cell as the server wrote it: text as it stands, a number in decimal; anything else is blank.
std::string cellText(const server::Json& row, const char* key) {
  if (!row.is_object()) return {};
  auto it = row.find(key);
  if (it == row.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return it->dump();
  return {};
}

void rowsReceived(game::mainclip& game, const server::Json& reply) {
  auto rows = reply.find("rank");
  if (rows != reply.end() && rows->is_array()) {
    for (const server::Json& row : *rows) {
      game.rankingNoArray.push_back(cellText(row, "rank"));
      game.rankingNameArray.push_back(cellText(row, "shopname"));
      game.rankingNumArray.push_back(cellText(row, "value"));
    }
  }
  RankingScreen* screen = screenOf(game);
  if (!screen) return;
  if (!game.rankingNoArray.empty()) screen->rankingClipViewProc();
  screen->rankingLoadDone();
}

void loadFailed(game::mainclip& game) {
  if (RankingScreen* screen = screenOf(game)) screen->rankingLoadFailed();
}

const server::CallKind rankingLoad{
    .endpoint = "func_No51",
    .fields = {"tp"},
    .reply =
        [](server::Link& link, const server::Json& reply, const server::Request&) {
          if (server::resultOf(reply) == "ok")
            rowsReceived(link.game(), reply);
          else
            loadFailed(link.game());
        },
    .unusable = [](server::Link& link, const server::Request&) { loadFailed(link.game()); },
};

}  // namespace

void zgQuillaModeRankingLoad(game::mainclip& game, int ranking) {
  game.link->send(rankingLoad, {std::to_string(ranking)});
}

}  // namespace social
