// The achievements screen (menu 8): sixteen kinds of achievement on a dragged strip, each a ladder of five
// steps whose rewards are received one by one; its icon leads to the collection. Over the map or a day.
#pragma once

#include "game/menu_slide.h"
#include "game/screen.h"

namespace game {
struct mainclip;
}

namespace album {

class AchieveScreen : public game::Screen, public game::MenuSlideOwner {
 public:
  explicit AchieveScreen(game::mainclip& game);
  ~AchieveScreen() override;

  void open(game::mainclip& game) override;   // achieveInitSet
  void leave(game::mainclip& game) override;  // achieveOutSet
  void mcMenuclipMove(int menu) override;

  game::mainclip& game;

  int achieveMenuNum = 1;  // the kind shown, 1..16
  void achieveMenuSet(int kind);

 private:
  void wire();  // the controls and the main object's hooks
};

}  // namespace album
