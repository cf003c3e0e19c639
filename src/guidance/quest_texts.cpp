// A quest's goal and reward by the level band, and its three lines in each language.
#include <string_view>

#include "data/quests.h"
#include "game/mainclip.h"
#include "guidance/quest.h"
#include "stage/text.h"

namespace guidance {

namespace {

constexpr std::string_view goalMark = "{goal}";

bool themed(int kind) {
  return kind == 7 || kind == 8;
}

// The line `family` of a kind in a language, with the goal written in as a plain decimal.
std::string questLine(const stage::Words& words, std::string_view family, int kind, int goal,
                      const std::string& language) {
  if (!data::questKind(kind)) return {};
  if (themed(kind) && (goal < 1 || goal > 3)) return {};
  std::string key = "quest." + std::string(family) + "." + std::to_string(kind);
  if (themed(kind)) (key += '_') += std::to_string(goal);
  std::string line = words.get(key, language);
  if (auto at = line.find(goalMark); at != std::string::npos)
    line.replace(at, goalMark.size(), std::to_string(goal));
  return line;
}

}  // namespace

int questBand(int level) {
  return level <= 10 ? 1 : level <= 20 ? 2 : 3;
}

int questChallengeNumProc(const game::mainclip& game, int kind) {
  const data::QuestKind* row = data::questKind(kind);
  if (!row) return 0;
  if (row->oneBand) return row->goal[0];
  // The theme quests start at level 2.
  if (themed(kind) && game.qmGameLevelNum < 2) return 0;
  return row->goal[static_cast<std::size_t>(questBand(game.qmGameLevelNum) - 1)];
}

int questRewardNumProc(const game::mainclip& game, int kind) {
  const data::QuestKind* row = data::questKind(kind);
  if (!row) return 0;
  if (row->oneBand) return row->reward[0];
  return row->reward[static_cast<std::size_t>(questBand(game.qmGameLevelNum) - 1)];
}

std::string questMissionProc(const stage::Words& words, int kind, int goal, const std::string& language) {
  return questLine(words, "mission", kind, goal, language);
}
std::string questCheckScriptProc(const stage::Words& words, int kind, int goal, const std::string& language) {
  return questLine(words, "hint", kind, goal, language);
}
std::string questDoneScriptProc(const stage::Words& words, int kind, int goal, const std::string& language) {
  return questLine(words, "done", kind, goal, language);
}

}  // namespace guidance
