// The top bar over the map and the menus: the level, the way to the next level and four currency totals.
#pragma once

namespace game {

struct mainclip;

// What share of the current level the player has earned, 0..1 (below 0 when the experience lies under the
// level's start), and its text: a whole percent, or "MAX" at the top level.
struct LevelShare {
  double share = 0;
  bool top = false;
};
LevelShare levelShare(const mainclip& game);

void topUiSet(mainclip& game);
void topUiLevelSet(mainclip& game);
void topUiPointSet(mainclip& game);

}  // namespace game
