#include "game/game_start.h"

#include <memory>
#include <string>

#include "data/limits.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/top_bar.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace game {

namespace {

stage::Timer* oneSecondClock(mainclip& game) {
  game.timers.push_back(std::make_unique<stage::Timer>(game.stage, 1000, 9999999));
  return game.timers.back().get();
}

// What the loaded record decides, at every entry into the game: a sign-out may have brought another one.
void levelAndTilesSet(mainclip& game) {
  game.currentClothRackMaxNum = data::currentClothRackMaxNum(game.mapAreaNum);
  if (game.gameExpProc) game.gameExpProc(game, game.qmGameExpNum);
  if (game.storeSizeTypFlWaMaxnumSet) game.storeSizeTypFlWaMaxnumSet(game);
}

void topUiShow(mainclip& game) {
  game.mc_topui->setVisible(true);
  topUiSet(game);
}

}  // namespace

void gameDataTableSet(mainclip& game) {
  game.currentStoreFloorMaxNum = game.currentStoreWallpaperMaxNum = 0;
  game.currentAtelierFloorMaxNum = game.currentAtelierWallpaperMaxNum = 0;
  // The catalogues are constant rows; what remains is derived from the record, once every table is there.
  levelAndTilesSet(game);
}

void gameStartInitSet(mainclip& game) {
  game.isAppStartNum = 1;
  topUiShow(game);
  for (int k = 2; k <= 4; ++k)
    armButton(game.mc_topui->child("mc_plus" + std::to_string(k)), [&game, k] { mcTopuiPlusProc(game, k); });
  // The clocks exist before the map opens, since its opening may start the truck's.
  game.salesStoreProgressTimer = oneSecondClock(game);
  game.warehouseDeliveryProgressTimer = oneSecondClock(game);
  if (game.questDataInfoSet) game.questDataInfoSet(game);
  // Before the map: its opening asks whether the daily bonus or the intro shows.
  isInitCheck(game);
  menuProc(game, 1);
}

void gameEnterAgain(mainclip& game) {
  levelAndTilesSet(game);
  menuProc(game, 1);
  topUiShow(game);
}

void isInitCheck(mainclip& game) {
  if (game.isIntroMcNum != 0) return;
  if (game.isTutorialModeNum != 0) {
    if (game.tutoMCOpen) game.tutoMCOpen(game, 2);
    return;
  }
  // A player who left during the first day's walkthrough takes it again from its start: it alone gives
  // the starting money.
  if (game.tutorialDataInfoArray.size() > 1 && game.tutorialDataInfoArray[1] == 0 && game.tutoMCOpen) {
    if (game.currentDateCheck) game.currentDateCheck(game);
    game.tutoMCOpen(game, 2);
    return;
  }
  if (game.currentDateCheck) game.currentDateCheck(game);
  if (game.dairyBonusSet) game.dairyBonusSet(game);
}

}  // namespace game
