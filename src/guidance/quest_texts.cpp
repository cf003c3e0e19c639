// A quest's goal and reward by the level band, and its three lines in each language.
#include "game/mainclip.h"
#include "guidance/quest.h"

namespace guidance {

int questChallengeNumProc(const game::mainclip& game, int kind) {
  (void)game, (void)kind;
  return 0;
}
int questRewardNumProc(const game::mainclip& game, int kind) {
  (void)game, (void)kind;
  return 0;
}
std::string questMissionProc(int kind, int goal, const std::string& language) {
  (void)kind, (void)goal, (void)language;
  return {};
}
std::string questCheckScriptProc(int kind, int goal, const std::string& language) {
  (void)kind, (void)goal, (void)language;
  return {};
}
std::string questDoneScriptProc(int kind, int goal, const std::string& language) {
  (void)kind, (void)goal, (void)language;
  return {};
}

}  // namespace guidance
