#include "visit/visit_calls.h"

#include <optional>
#include <string>
#include <vector>

#include "game/fields.h"
#include "game/mainclip.h"
#include "server/link.h"
#include "visit/visit_record.h"
#include "visit/visit_screen.h"

namespace visit {

namespace {

using server::Json;

VisitScreen* visitScreen(game::mainclip& game) {
  return dynamic_cast<VisitScreen*>(game.menuMC[visitMenuNum]);
}

// The visit screen is open and waits for a boutique.
VisitScreen* openVisit(game::mainclip& game) {
  VisitScreen* screen = visitScreen(game);
  return screen && game.gameMenuNum == visitMenuNum ? screen : nullptr;
}

// A load that brought no boutique the screen can show: the screen says so and takes input again.
void loadFailed(game::mainclip& game) {
  if (VisitScreen* screen = openVisit(game)) screen->gotoStoreLoadFailed();
}

// A boutique arrived: the state takes it and the screen builds it (a random one only while the screen is
// open; an advertiser's whenever the screen exists, as the banner mounts it just before).
void boutiqueArrived(game::mainclip& game, const Json& reply, bool onlyWhenOpen) {
  if (server::resultOf(reply) != "ok") return loadFailed(game);
  const std::optional<game::VisitState> record = readVisitRecord(reply);
  if (!record) return loadFailed(game);
  static_cast<game::VisitState&>(game) = *record;
  VisitScreen* screen = onlyWhenOpen ? openVisit(game) : visitScreen(game);
  if (!screen) return;
  screen->gotoStoreInitSet();
  screen->loadingHide();
}

const server::CallKind gotoDataLoad{
    .endpoint = "func_No61",
    .fields = {},
    .reply = [](server::Link& link, const Json& reply,
                const server::Request&) { boutiqueArrived(link.game(), reply, true); },
    .unusable = [](server::Link& link, const server::Request&) { loadFailed(link.game()); },
};

// The advertiser's boutique: the player as `rd`, the advertiser as `ud`, so the form is written whole.
const server::CallKind gotoAdverDataLoad{
    .endpoint = "func_No54",
    .fields = {"rd", "ud"},
    .sendsUid = false,
    .reply = [](server::Link& link, const Json& reply,
                const server::Request&) { boutiqueArrived(link.game(), reply, false); },
    .unusable = [](server::Link& link, const server::Request&) { loadFailed(link.game()); },
};

}  // namespace

void zgQuillaModeGotoDataLoad(game::mainclip& game) {
  game.link->send(gotoDataLoad, {});
}

void zgQuillaModeGotoAdverDataLoad(game::mainclip& game, const std::string& uid) {
  game.link->send(gotoAdverDataLoad, {std::to_string(game.myUid), uid});
}

}  // namespace visit
