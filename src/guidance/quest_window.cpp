#include "guidance/quest_window.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace guidance {

QuestWindow::QuestWindow(game::mainclip& game) : game_(game) {
  clip_ = game.art.create("questclip", "questMC");
}

bool QuestWindow::back(game::mainclip& game) {
  (void)game;
  return false;
}

void questMCOpen(game::mainclip& game, const std::string& label) {
  (void)game, (void)label;
}
void questMCClose(game::mainclip& game) {
  (void)game;
}

}  // namespace guidance
