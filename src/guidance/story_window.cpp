#include "guidance/story_window.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace guidance {

StoryWindow::StoryWindow(game::mainclip& game) : game_(game) {
  clip_ = game.art.create("storyclip", "storyMC");
}

bool StoryWindow::back(game::mainclip& game) {
  (void)game;
  return false;
}

void StoryWindow::storyEventInfoSet() {}
void StoryWindow::storyEventScriptProc() {}
void StoryWindow::storyEventEndScriptSet2() {}
void StoryWindow::storyEventShortageScriptSet3() {}
void StoryWindow::btnNext() {}
void StoryWindow::btnConduct() {}
void StoryWindow::btnNoConduct() {}
void StoryWindow::btnYes2() {}
void StoryWindow::btnYes3() {}

void storyMCOpen(game::mainclip& game) {
  (void)game;
}
void storyMCClose(game::mainclip& game) {
  (void)game;
}
void storyMCMove(game::mainclip& game, const std::string& frame) {
  (void)game, (void)frame;
}

}  // namespace guidance
