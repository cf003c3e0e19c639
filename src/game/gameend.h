// The quit dialog that the back key opens on the map and the resting title.
#pragma once

#include "game/screen.h"

namespace game {

class GameEndDialog : public Overlay {
 public:
  explicit GameEndDialog(mainclip& game);
};

}  // namespace game
