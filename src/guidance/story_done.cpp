// The end of a story event, and the done marks saved on the server.
#include "game/mainclip.h"
#include "guidance/story.h"

namespace guidance {

void storyEventDoneProc(game::mainclip& game, int category) {
  (void)game, (void)category;
}
void storyEventTyp1DataSaveProc(game::mainclip& game, int id) {
  (void)game, (void)id;
}
void storyEventDataSaveProc(game::mainclip& game, int category, int slot) {
  (void)game, (void)category, (void)slot;
}

}  // namespace guidance
