/*
 * Connects the visit screen to the rest of the game: it takes its menu slot, answers requests to
 * load a boutique, and exposes the visited boutique's state to scripts.
 */
#include "visit/visit_wire.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "visit/visit_screen.h"

namespace visit {

namespace {

// The visited boutique as scripts read it.
void bindVisitFields(game::mainclip& g) {
  // Without a field table only the scripts' view is left out; the menu slot and the load callback
  // are set regardless.
  if (!g.fields) return;
  BOUTIQUE_BIND_FIELDS(*g.fields, g, gotoStoreReceiveCount, gotoStoreUserNum, gotoStoreUserName,
                       gotoStoreUserLevelNum, gotoStoreUserMapAreaNum, gotoStoreUserStoreSizeNum,
                       gotoStoreUserCurrentFloorMaxNum, gotoStoreUserCurrentWallpaperMaxNum,
                       gotoStoreUserClothRackHoldNum, gotoStoreUserSundryRackHoldNum,
                       gotoStoreUserFloorApplyArray, gotoStoreUserWallpaperApplyArray,
                       gotoStoreUserDecoApplyArray, gotoStoreUserStaffEmployArray)
}

}  // namespace

// The game keeps both the screen's address and a callback that refers to it, so the screen must
// outlive their use.
void visitWire(game::mainclip& game, VisitScreen& visit) {
  game.menuMC[visitMenuNum] = &visit;
  game.gotoStoreDataLoad = [&visit](game::mainclip&, int kind, const std::string& uid) {
    visit.gotoStoreDataLoad(kind, uid);
  };
  bindVisitFields(game);
}

}  // namespace visit
