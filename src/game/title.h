// The title screen: its opening animation, its rest on frame 131 and the continue button.
#pragma once

#include "game/screen.h"

namespace game {

// The continue button's states, by frame.
enum class Continue { Waiting = 1, Loading = 2, SignIn = 3, SignOut = 4, Start = 5 };

class TitleScreen : public Screen {
 public:
  explicit TitleScreen(mainclip& game);
  void setContinue(Continue state);
  void googleLoginCheck();
  void languageSet();
  void btnContinue();

 private:
  mainclip& game_;
};

}  // namespace game
