#include "server/counted.h"

#include "game/launch.h"
#include "game/mainclip.h"
#include "server/link.h"

namespace server {

void countDayCloseSave(game::mainclip& game) {
  ++game.isSalesEndDataCheckMax;
  game.isSalesEndDataNextSaveNum = 1;
}

bool countForDayClose(game::mainclip& game, const Request& sent) {
  if (game.isGameResulting != 1 || !sent.dayClose) return false;
  ++game.isSalesEndDataCheckCount;
  if (game.salesEndDataSaveDoneProc) game.salesEndDataSaveDoneProc(game);
  return true;
}

bool dayCloseSaving(game::mainclip& game, const Request& sent) {
  if (game.isGameResulting != 1) return false;
  countForDayClose(game, sent);
  return true;
}

void countForAreaMove(game::mainclip& game, AreaMoveSave save) {
  if (game.isAreaMoving != 1) return;
  ++game.isAreaMoveCheckNum;
  if (save == AreaMoveSave::ShopInfo) game.isAreaMoveShopInfoDone = 1;
  if (save == AreaMoveSave::Cloth) game.isAreaMoveClothDone = 1;
  if (game.isAreaMoveCheckNum < 3 || !game.isAreaMoveShopInfoDone || !game.isAreaMoveClothDone) return;
  // The move is complete; a later answer finds the flag down and counts for nothing.
  game.isAreaMoving = 0;
  game.isAreaMoveCheckNum = 0;
  game.isAreaMoveFailNum = 0;
  game.isAreaMoveShopInfoDone = 0;
  game.isAreaMoveClothDone = 0;
  if (game.areaMoveCheckDoneProc) game.areaMoveCheckDoneProc(game);
}

void areaMoveSaveFailed(game::mainclip& game, AreaMoveSave save) {
  if (game.isAreaMoving != 1) return;
  // Each of the facility and cloth saves is sent once: without its answer the move never completes.
  if (save != AreaMoveSave::Achieve || ++game.isAreaMoveFailNum > 1) game::connectionErrorProc(game);
}

}  // namespace server
