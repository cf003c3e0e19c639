#include "guidance/guidance_wire.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "guidance/tutorial.h"

namespace guidance {

void guidanceWire(game::mainclip& game, TutorialOverlay& tutorial) {
  game.tutoMC = &tutorial;
  game.tutoMCOpen = tutoMCOpen;
  game.tutoMCClose = tutoMCClose;
  game.tutorialNextProc = tutorialNextProc;
  game::Fields& f = *game.fields;
  f.bind("tutorialEventReceiveNum", game.tutorialEventReceiveNum);
  f.bind("tutorialEventReceiveItemSelectNum", game.tutorialEventReceiveItemSelectNum);
  for (int k = 1; k <= 3; ++k)
    f.bind("tutorialEventReceiveItemNo" + std::to_string(k),
           game.tutorialEventReceiveItemNo[static_cast<std::size_t>(k)]);
}

}  // namespace guidance
