// The appearance: an event's row loaded into the event fields, its speaker resolved, the window opened.
#include "game/mainclip.h"
#include "guidance/story.h"

namespace guidance {

void storyEventAppearProc(game::mainclip& game, int category, int id) {
  (void)game, (void)category, (void)id;
}

}  // namespace guidance
