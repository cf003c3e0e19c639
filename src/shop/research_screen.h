// Research (menu 6): eight tabs of trend costumes, each researched by putting in the passion and luck it
// needs; a costume whose needs are met is received. Over the map or a running day.
#pragma once

#include <cstdint>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace server {
enum class ResearchInput : std::uint8_t;
}

namespace shop {

class ResearchScreen : public game::Screen {
 public:
  explicit ResearchScreen(game::mainclip& game);
  ~ResearchScreen() override;

  void open(game::mainclip& game) override;   // researchInitSet
  void leave(game::mainclip& game) override;  // researchOutSet: it holds nothing to release
  bool backOverDay(game::mainclip& game) override;

  game::mainclip& game;

  int researchMenuNum = 1;  // the tab shown, 1..8
  int researchItemNum = 1;  // the item shown within the tab, 1..5
  int isUnlockMode = 0;     // 1 while the tab shown needs a higher level than the player's
  int isClothAddNum = 0;    // 1 while a costume picture stands in mc_cloth
  // What the item still missed of each currency at the last drawing.
  std::int64_t usePassionNum = 0, useLuckNum = 0;
  // The tab of the last input of this opening (0 before any): a save's reply redraws its item only there.
  int inputTabNum = 0;

  void researchMenuSet(int tab);
  void researchItemInfoViewProc(int item);
  void mcMenuclipBtnBlankProc(int row);
  void mcTouchclipProc(server::ResearchInput which, bool all);  // the ten-input, or the all-input
  void btnEarn();
  void btnMap();

 private:
  void wire();  // the controls and the main object's hooks
  void gameLanguageResearchSet();
  void rowsSet();  // the rows' names, needs and held marks for the tab shown
  void researchUnlockLevelCheck();
  void researchClothAddClip(int number);
  void researchProgressViewProc(int tab, int item);
  void inputsHide();
  void close();  // back to the map, or to the day scene below
};

}  // namespace shop
