#include "visit/visit_wire.h"

#include "game/mainclip.h"
#include "visit/visit_screen.h"

namespace visit {

void visitWire(game::mainclip& game, VisitScreen& visit) {
  game.menuMC[visitMenuNum] = &visit;
  game.gotoStoreDataLoad = [&visit](game::mainclip&, int kind, const std::string& uid) {
    visit.gotoStoreDataLoad(kind, uid);
  };
}

}  // namespace visit
