// The quest's lifecycle: draw, offer, answer, progress, done, reward, giving up, rebuild.
#include "game/mainclip.h"
#include "guidance/quest.h"

namespace guidance {

void questCheckProc(game::mainclip& game, int kind) {
  (void)game, (void)kind;
}
void questAppearProc(game::mainclip& game, int kind) {
  (void)game, (void)kind;
}
void questAcceptProc(game::mainclip& game, int answer) {
  (void)game, (void)answer;
}
void questProgressNumPlus(game::mainclip& game, int kind, std::int64_t amount) {
  (void)game, (void)kind, (void)amount;
}
void questDoneCheckProc(game::mainclip& game) {
  (void)game;
}
void questDoneProc(game::mainclip& game) {
  (void)game;
}
void questCancelProc(game::mainclip& game) {
  (void)game;
}
void questDataInfoSet(game::mainclip& game) {
  (void)game;
}

}  // namespace guidance
