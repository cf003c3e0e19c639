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

void countForAreaMove(game::mainclip& game) {
  if (game.isAreaMoving != 1) return;
  ++game.isAreaMoveCheckNum;
  if (game.isAreaMoveCheckNum < 3) return;
  // The move is complete on the third answer; the fourth finds the flag down and counts for nothing.
  game.isAreaMoving = 0;
  game.isAreaMoveCheckNum = 0;
  game.isAreaMoveFailNum = 0;
  if (game.areaMoveCheckDoneProc) game.areaMoveCheckDoneProc(game);
}

void areaMoveSaveFailed(game::mainclip& game) {
  if (game.isAreaMoving != 1) return;
  if (++game.isAreaMoveFailNum > 1) game::connectionErrorProc(game);
}

}  // namespace server
