// The achievements screen (menu 8): sixteen kinds of achievement on a dragged strip, each a ladder of five
// steps whose rewards are received one by one; its icon leads to the collection. Over the map or a day.
#pragma once

#include <memory>

#include "game/menu_slide.h"
#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}
namespace widgets {
class DragList;
}

namespace album {

class AchieveScreen : public game::Screen, public game::MenuSlideOwner {
 public:
  explicit AchieveScreen(game::mainclip& game);
  ~AchieveScreen() override;

  void open(game::mainclip& game) override;   // achieveInitSet
  void leave(game::mainclip& game) override;  // achieveOutSet
  bool backOverDay(game::mainclip& game) override;
  void mcMenuclipMove(int menu) override;

  // Selects kind 1..16 on the strip and draws its five steps.
  void achieveMenuSet(int kind);
  void achieveViewProc(int kind);
  // A press on the receive button of the row of step 1..5.
  void btnReceiveProc(int step);
  void btnMap();

  stage::Clip& row(int step);  // mc_achieveviewclip<step>
  widgets::DragList& menuClip() { return *menuClip_; }

  game::mainclip& game;

  int achieveMenuNum = 1;  // the kind shown, 1..16

 private:
  void wire();
  void varInit();
  void gameLanguageAchieveSet();
  void closeOverDay();

  std::unique_ptr<widgets::DragList> menuClip_;  // the kind strip
};

}  // namespace album
