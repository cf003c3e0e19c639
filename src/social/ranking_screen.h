// The rankings (menu 15): seven tabs, each a ranking that the server keeps (best profit, best takings,
// theme costumes, era costumes, level, shop points, gold), of up to 50 rows of place, boutique and value in
// a dragged list. Over the map.
#pragma once

#include <memory>
#include <string_view>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace widgets {
class DragList;
}

namespace social {

inline constexpr int rankingScreenNum = 15;  // its menu number
inline constexpr int rankingMenuMaxNum = 7;
inline constexpr int rankingRowMaxNum = 50;
// The list stays at x 13 and drags between these y; at rest its first row shows at the top.
inline constexpr double rankingListX = 13, rankingListRest = 93, rankingListEnd = -615;

// The frame of a row's medal for the place the server gave it: 2 gold, 3 silver, 4 bronze for the first
// three places, 1 (none) for any other or a place that is no number. Tied boutiques share a place, and so
// their medal.
int rankingMedalFrame(std::string_view place);

class RankingScreen : public game::Screen {
 public:
  explicit RankingScreen(game::mainclip& game);
  ~RankingScreen() override;

  game::mainclip& game;

  void open(game::mainclip& game) override;   // rankingInitSet
  void leave(game::mainclip& game) override;  // rankingOutSet
  bool backOverMap(game::mainclip& game) override;
  // A tab's press: loads its ranking unless a load is under way or the tab is the one shown.
  void btnRankingProc(int tab);
  // Writes the rows of the last reply into the list, back at its rest position.
  void rankingClipViewProc();
  // The reply's end: the overlay goes and the tabs act again; a list without rows says so.
  void rankingLoadDone();
  // The ranking's reply could not be used: the same, with the list left empty and a line that says so;
  // any tab, the one shown too, loads again.
  void rankingLoadFailed();
  void btnMap();
  bool loading() const;
  double listPosition() const;

  int rankingMenuNum = 0;  // the tab shown, 1 .. 7; 0 before the first
  int isClickNum = 0;      // 1 while a ranking loads

 private:
  void guide(const char* key);
  const char* guideKey_ = nullptr;  // the note over the list, redrawn in the language of each opening
  std::shared_ptr<widgets::DragList> list_;
};

// zgQuillaModeRankingLoad (func_No51): ranking 0..6 (ranking_calls.cpp). The reply fills the row lists and
// ends the screen's load, whatever it says.
void zgQuillaModeRankingLoad(game::mainclip& game, int ranking);

}  // namespace social
