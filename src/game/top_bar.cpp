#include "game/top_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/levels.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "stage/clip.h"

namespace game {

LevelShare levelShare(const mainclip& game) {
  const int level = std::clamp(game.qmGameLevelNum, 1, data::currentLevelMaxNum);
  if (level == data::currentLevelMaxNum) return {1, true};
  const auto needs = data::gameNeedExpArray();
  data::Exp before = 0;
  for (int l = 1; l < level; ++l) before += needs[l];
  const double need = static_cast<double>(needs[level]);
  return {need > 0 ? static_cast<double>(game.qmGameExpNum - before) / need : 0, false};
}

void topUiLevelSet(mainclip& game) {
  stage::Clip& bar = *game.mc_topui;
  bar.child("txt_level").setText(std::to_string(game.qmGameLevelNum));
  stage::Clip& exp = bar.child("mc_expclip");
  const LevelShare s = levelShare(game);
  if (s.top) {
    exp.child("txt_num").setText("MAX");
    exp.child("mc_bar").setScaleX(1);
    return;
  }
  const double percent = std::max(0.0, std::floor(s.share * 100));
  exp.child("txt_num").setText(std::to_string(static_cast<long long>(percent)) + "%");
  exp.child("mc_bar").setScaleX(std::clamp(s.share, 0.0, 1.0));
}

void topUiPointSet(mainclip& game) {
  stage::Clip& bar = *game.mc_topui;
  bar.child("txt_brooch").setText(std::to_string(game.qmBroochNum));
  bar.child("txt_passion").setText(std::to_string(game.qmPassionNum));
  bar.child("txt_luck").setText(std::to_string(game.qmLuckNum));
  bar.child("txt_gold").setText(std::to_string(game.qmGoldNum));
}

void topUiSet(mainclip& game) {
  topUiLevelSet(game);
  topUiPointSet(game);
}

}  // namespace game
