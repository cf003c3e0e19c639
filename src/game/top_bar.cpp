#include "game/top_bar.h"

#include <algorithm>
#include <string>

#include "data/levels.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "game/screen.h"
#include "game/shell.h"
#include "game/short_figure.h"
#include "game/sound.h"
#include "stage/clip.h"

namespace game {

namespace {

// a / b rounded towards minus infinity, for b > 0.
long long floorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && (a < 0));
}

}  // namespace

LevelShare levelShare(const mainclip& game) {
  const int level = std::clamp(game.qmGameLevelNum, 1, data::currentLevelMaxNum);
  if (level == data::currentLevelMaxNum) return {1, 100, true};
  const auto needs = data::gameNeedExpArray();
  data::Exp before = 0;
  for (int l = 1; l < level; ++l) before += needs[l];
  const data::Exp need = needs[level];
  if (need <= 0) return {};
  const data::Exp earned = game.qmGameExpNum - before;
  // The percent is counted in whole numbers: 29 of 100 is 29%, where 0.29 * 100 would round down to 28.
  // Experience credited ahead of the level it earns (a day's close, until the reply) shows a full bar.
  return {std::min(1.0, static_cast<double>(earned) / static_cast<double>(need)),
          std::clamp(floorDiv(earned * 100, need), 0LL, 100LL), false};
}

void topUiLevelSet(mainclip& game) {
  stage::Clip& bar = *game.mc_topui;
  bar.child("txt_level").setText(std::to_string(game.qmGameLevelNum));
  stage::Clip& exp = bar.child("mc_expclip");
  const LevelShare s = levelShare(game);
  exp.child("txt_num").setText(s.top ? std::string("MAX") : std::to_string(s.percent) + "%");
  exp.child("mc_bar").setScaleX(std::clamp(s.share, 0.0, 1.0));
}

void topUiPointSet(mainclip& game) {
  stage::Clip& bar = *game.mc_topui;
  // Any total within the bound fits its pill: a large one is written short.
  bar.child("txt_brooch").setText(shortFigure(game.qmBroochNum, game.gameLanguage));
  bar.child("txt_passion").setText(shortFigure(game.qmPassionNum, game.gameLanguage));
  bar.child("txt_luck").setText(shortFigure(game.qmLuckNum, game.gameLanguage));
  bar.child("txt_gold").setText(shortFigure(game.qmGoldNum, game.gameLanguage));
}

void topUiSet(mainclip& game) {
  topUiLevelSet(game);
  topUiPointSet(game);
}

void topUiPlusShow(mainclip& game, bool shown) {
  if (!game.mc_topui) return;
  for (int k = 1; k <= 4; ++k)
    if (stage::Clip* plus = game.mc_topui->find("mc_plus" + std::to_string(k))) plus->setVisible(shown);
}

void mcTopuiPlusProc(mainclip& game, int k) {
  focus0(game);
  const int menu = game.gameMenuNum;
  if (menu == 13 || menu == 15) return;  // the workshop and the ranking keep the player
  if (game.workshopGameModeNum && game.workshopGameModeNum(game) != 0) return;
  if (menu == 7 && game.isClothDragMove && game.isClothDragMove(game) == 1) return;
  // The express board's held piece would be lost with its screen just the same.
  if (menu == 17 && game.isExpressClothDragMove && game.isExpressClothDragMove(game) == 1) return;
  // Over a business day the buttons are hidden, and a tap that still reaches one leaves the day alone.
  if (dayScene(game)) return;
  if (shopMenuOpen(game, k)) gameEffectSound(game, 5);
}

bool shopMenuOpen(mainclip& game, int tab) {
  // Until the shop is built there is nowhere to go, and the screen that shows stays.
  if (!game.menuMC[5]) return false;
  const int menu = game.gameMenuNum;
  Screen* shown = menu > 0 && menu < static_cast<int>(game.menuMC.size()) ? game.menuMC[menu] : nullptr;
  // The screens with something to put away leave first; the router only detaches the others.
  if (shown && (menu == 1 || menu == 3 || menu == 9 || menu == 14)) {
    if (menu == 3 && game.decoPreviewBack) game.decoPreviewBack(game);
    shown->leave(game);
  }
  if (game.shopMenuNumSet) game.shopMenuNumSet(game, tab);
  menuProc(game, 5);
  return true;
}

}  // namespace game
