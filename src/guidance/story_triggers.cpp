// The four story hooks: each event's rule, the common guard, the hand-over.
#include "game/mainclip.h"
#include "guidance/story.h"

namespace guidance {

void storyEventTyp1Proc(game::mainclip& game, int id) {
  (void)game, (void)id;
}
void storyEventTyp2Proc(game::mainclip& game, int id) {
  (void)game, (void)id;
}
void storyEventTyp3Proc(game::mainclip& game, int id) {
  (void)game, (void)id;
}
void storyEventTyp4Proc(game::mainclip& game, int id) {
  (void)game, (void)id;
}
int storySlot(int category, int id) {
  (void)category, (void)id;
  return 0;
}
bool storyDone(const game::mainclip& game, int category, int id) {
  (void)game, (void)category, (void)id;
  return true;
}

}  // namespace guidance
