// The rankings (menu 15): seven tabs, each a ranking that the server keeps (best profit, best takings,
// theme costumes, era costumes, level, shop points, gold), of up to 50 rows of place, boutique and value in
// a dragged list. Over the map.
#pragma once

#include "game/screen.h"

namespace game {
struct mainclip;
}

namespace social {

inline constexpr int rankingMenuMaxNum = 7;
inline constexpr int rankingRowMaxNum = 50;

class RankingScreen : public game::Screen {
 public:
  explicit RankingScreen(game::mainclip& game);
  ~RankingScreen() override;

  game::mainclip& game;

  void open(game::mainclip& game) override;   // rankingInitSet
  void leave(game::mainclip& game) override;  // rankingOutSet
  bool backOverMap(game::mainclip& game) override;
  void btnRankingProc(int tab);
  void rankingClipViewProc();
  // The ranking's reply could not be used: the overlay goes and the tabs act again.
  void rankingLoadFailed();
  void btnMap();
  bool loading() const;

  int rankingMenuNum = 0;
  int isClickNum = 0;
};

// zgQuillaModeRankingLoad (func_No51): ranking 0..6 (ranking_calls.cpp).
void zgQuillaModeRankingLoad(game::mainclip& game, int ranking);

}  // namespace social
