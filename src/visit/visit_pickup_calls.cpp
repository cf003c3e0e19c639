// The pick-up report (the day's limits are the server's) and the visit log, whose answers change nothing.
#include <string>

#include "game/mainclip.h"
#include "server/link.h"
#include "visit/visit_calls.h"
#include "visit/visit_screen.h"

namespace visit {

namespace {

VisitScreen* openVisit(game::mainclip& game) {
  if (game.gameMenuNum != visitMenuNum) return nullptr;
  return dynamic_cast<VisitScreen*>(game.menuMC[visitMenuNum]);
}

// A refusal or an answer that cannot be read: what was granted stays; the overlay goes so that the other
// bubbles and the buttons act again.
void receiveRefused(game::mainclip& game, const std::string& message) {
  if (auto* screen = dynamic_cast<VisitScreen*>(game.menuMC[visitMenuNum]))
    screen->mcReceiveclipRefused(message);
}

const server::CallKind& receiveKind() {
  static const server::CallKind k{
      .endpoint = "func_No27",
      .fields = {"wd", "td"},
      .sendsUid = false,
      .reply =
          [](server::Link& link, const server::Json& reply, const server::Request& sent) {
            game::mainclip& game = link.game();
            if (server::resultOf(reply) != "ok") {
              const auto it = reply.find("message");
              receiveRefused(game, it != reply.end() && it->is_string() ? it->get<std::string>() : "");
              return;
            }
            if (VisitScreen* screen = openVisit(game)) screen->mcReceiveclipProcOk(sent.tag);
          },
      .unusable = [](server::Link& link, const server::Request&) { receiveRefused(link.game(), ""); },
  };
  return k;
}

// The log's answers ("ok", "MaxGet", "OverFlow", ...) are taken in silence.
const server::CallKind& shopLogKind() {
  static const server::CallKind k{.endpoint = "func_No42", .fields = {"fd"}, .reply = {}};
  return k;
}

}  // namespace

void zgQuillaModeGotoItemReceiveProcSave(game::mainclip& game, int bubble) {
  if (!game.link) return receiveRefused(game, "");  // nobody to ask: the screen must not wait
  game.link->send(receiveKind(), {std::to_string(game.gotoStoreUserNum), std::to_string(game.myUid)}, bubble);
}

void zgQuillaModegotoShopLogSave(game::mainclip& game) {
  if (!game.link) return;
  game.link->send(shopLogKind(), {std::to_string(game.gotoStoreUserNum)});
}

}  // namespace visit
