#include "rules/levels.h"

#include <string>

#include "data/levels.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "rules/wallet.h"
#include "server/level_save.h"

namespace rules {

void expPlusProc(game::mainclip& game, std::int64_t amount) {
  game.qmGameExpNum += amount;
  game.isExpCheckNum = 1;
  game.dataExpSaveIsNum = 1;
  server::zgQuillaModeStoryEventLevelExpSave(game, "", std::to_string(game.qmGameExpNum), "");
}

void gameExpProc(game::mainclip& game, std::int64_t exp) {
  const int level = data::levelFromExp(exp);
  // A held level above the experience's band is lowered too.
  if (game.isExpCheckNum == 1 && level != game.qmGameLevelNum) levelUpPlusProc(game, level);
  // Before the game has started there is no top bar to show it on.
  if (game.stageNum == 3) game::topUiLevelSet(game);
  game.isExpCheckNum = 0;
}

void levelUpPlusProc(game::mainclip& game, int level) {
  game.qmGameLevelNum = level;
  server::zgQuillaModeStoryEventLevelExpSave(game, std::to_string(level), "", "");
  // Only the level reached pays, however many levels one gain passes.
  if (level <= data::currentLevelMaxNum) {
    const data::LevelUpReward reward = data::levelUpReward(level);
    goldPlusProc(game, reward.gold);
    broochPlusProc(game, reward.brooches, "레벨업");
  }
  game.isExpCheckNum = 0;
  if (game.isGameResulting == 1) {
    // The close shows the level-up before the day's result, once all its saves are in.
    game.isGameResultLevelUpNum = 1;
    return;
  }
  if (game.levelUpDialogOpen) game.levelUpDialogOpen(game);
  game::gameEffectSound(game, 351);
}

}  // namespace rules
