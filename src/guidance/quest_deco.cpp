// The decoration quests: the store's applied decoration against the quest's theme, at every map opening.
// The theme is the quest's goal (1 Shabby, 2 Tropical, 3 Provence), whatever language the title is in.
#include <algorithm>
#include <vector>

#include "game/mainclip.h"
#include "guidance/quest.h"

namespace guidance {

namespace {

// How many of the first `used` entries hold the decoration; an entry the list lacks is not decorated.
int decorated(const std::vector<int>& applied, int used, int deco) {
  const auto end = applied.begin() + std::clamp<std::ptrdiff_t>(used, 0, std::ssize(applied));
  return static_cast<int>(std::count(applied.begin(), end, deco));
}

}  // namespace

int questThemeDecoNum(int theme) {
  switch (theme) {
    case 1:
      return 3;
    case 2:
      return 6;
    case 3:
      return 8;
    default:
      return 0;
  }
}

void questStoreDecoCheckProc(game::mainclip& game) {
  const int kind = game.questTypNum;
  if (kind != 7 && kind != 8) return;
  const int goal = game.questChallengeNum;
  const int deco = questThemeDecoNum(goal);
  if (deco == 0 || game.currentStoreFloorMaxNum <= 0) return;
  const bool floor = decorated(game.storeFloorApplyArray, game.currentStoreFloorMaxNum, deco) >=
                     game.currentStoreFloorMaxNum;
  if (!floor) return;
  if (kind == 7) return questProgressNumPlus(game, 7, goal);
  const bool walls = decorated(game.storeWallpaperApplyArray, game.currentStoreWallpaperMaxNum, deco) >=
                     game.currentStoreWallpaperMaxNum;
  const bool fixtures = decorated(game.storeDecoApplyArray, 4, deco) >= 4;
  if (walls && fixtures) questProgressNumPlus(game, 8, goal);
}

}  // namespace guidance
