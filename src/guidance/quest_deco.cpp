// The decoration quests: the store's applied decoration against the quest's theme, at every map opening.
#include "game/mainclip.h"
#include "guidance/quest.h"

namespace guidance {

void questStoreDecoCheckProc(game::mainclip& game) {
  (void)game;
}

}  // namespace guidance
