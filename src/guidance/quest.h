// The map's quests: the draw when the map opens, the offer, the answer, the one progress hook that every
// feature calls, the done check, the reward, giving up, the rebuild after a load, the goals and texts by the
// player's level band and language, and the decoration quests' check of the store.
#pragma once

#include <cstdint>
#include <string>

namespace game {
struct mainclip;
}
namespace stage {
class Words;
}

namespace guidance {

// ---- The lifecycle (quest_rules.cpp)
void questCheckProc(game::mainclip& game, int kind);  // 0 draws a kind
void questAppearProc(game::mainclip& game, int kind);
void questAcceptProc(game::mainclip& game, int answer);  // 1 accept, 2 decline
void questProgressNumPlus(game::mainclip& game, int kind, std::int64_t amount);
void questDoneCheckProc(game::mainclip& game);
void questDoneProc(game::mainclip& game);
void questCancelProc(game::mainclip& game);
void questDataInfoSet(game::mainclip& game);

// ---- Goals and texts (quest_texts.cpp)
int questChallengeNumProc(const game::mainclip& game, int kind);
int questRewardNumProc(const game::mainclip& game, int kind);
// The mission's title, the hint of an unfinished quest and the line of a done one, in "ko" or "en"; "" for
// a kind outside 1..19 or a theme outside 1..3.
std::string questMissionProc(const stage::Words& words, int kind, int goal, const std::string& language);
std::string questCheckScriptProc(const stage::Words& words, int kind, int goal, const std::string& language);
std::string questDoneScriptProc(const stage::Words& words, int kind, int goal, const std::string& language);
// The level band, 1..3, that a goal or reward is read from.
int questBand(int level);

// ---- The decoration quests (quest_deco.cpp)
void questStoreDecoCheckProc(game::mainclip& game);
// The decoration number of a theme 1..3 (Shabby 3, Tropical 6, Provence 8); 0 for any other.
int questThemeDecoNum(int theme);

}  // namespace guidance
