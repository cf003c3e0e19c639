// Research (menu 6): eight tabs of trend costumes, each researched by putting in the passion and luck it
// needs; a costume whose needs are met is received. Over the map or a running day.
#pragma once

#include "game/screen.h"

namespace game {
struct mainclip;
}

namespace shop {

class ResearchScreen : public game::Screen {
 public:
  explicit ResearchScreen(game::mainclip& game);
  ~ResearchScreen() override;

  void open(game::mainclip& game) override;   // researchInitSet
  void leave(game::mainclip& game) override;  // researchOutSet

  game::mainclip& game;

  int researchMenuNum = 1;  // the tab shown, 1..8
  void researchItemInfoViewProc(int item);
  void mcTouchPointSet();

 private:
  void wire();  // the controls and the main object's hooks
};

}  // namespace shop
