// The top bar over the map and the menus: the level, the way to the next level, four currency totals and
// the "+" buttons that lead to the shop tab of their currency.
#pragma once

namespace game {

struct mainclip;

// How far the player has come in the current level: the share of the level's need already earned (below 0
// when the experience lies under the level's start, as it can after a level-up from level 152 on), and the
// whole percent shown, rounded down and never below 0. The top level is full and shows "MAX".
struct LevelShare {
  double share = 0;
  long long percent = 0;
  bool top = false;
};
LevelShare levelShare(const mainclip& game);

void topUiSet(mainclip& game);
void topUiLevelSet(mainclip& game);
void topUiPointSet(mainclip& game);
// Shows or hides the four "+" buttons: the screens that keep the player (a business day, the workshop, the
// ranking) put them away while they show.
void topUiPlusShow(mainclip& game, bool shown);

// The "+" beside passion (2), luck (3) or gold (4): leaves the screen that shows for the shop on that
// currency's tab, except over the workshop, the ranking and a cloth being dragged onto the overseas board.
void mcTopuiPlusProc(mainclip& game, int k);
// Leaves the screen that shows for the shop on `tab` (2 passion, 3 luck, 4 gold); false, and nothing
// changed, until the shop is built.
bool shopMenuOpen(mainclip& game, int tab);

}  // namespace game
