// What an achievement step is and what receiving it does: the state in which each row shows a step (and which
// its receive button follows), the step's task in words, and the receipt that pays the step, moves the kind
// on, saves the steps and offers the stories.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {
struct mainclip;
}
namespace stage {
class Words;
}

namespace album {

// A step's state, numbered as the receive button's frames.
enum class AchieveStepState { Locked = 1, InProgress = 2, Receivable = 3, Received = 4 };

// The step kind 1..16 stands on, 1..5, or 6 once every reward is received (a value below 1 counts as 1).
int achieveLevel(const game::mainclip& game, int kind);
// The kind's counter, its whole running total.
std::int64_t achieveProgress(const game::mainclip& game, int kind);
// Received below the kind's step (all of them from 6 on), locked above it, and on it in progress until the
// counter reaches the step's goal.
AchieveStepState achieveStepState(const game::mainclip& game, int kind, int step);
// The task of a step of the kind with that goal, in the language given.
std::string achieveTaskText(const stage::Words& words, std::string_view language, int kind,
                            std::int64_t goal);

// The reason the server records for a brooch paid by an achievement.
inline constexpr std::string_view achieveBroochReason = "업적보상";

// Receives step `step` of `kind` when it is the kind's step and its goal is reached: pays the reward, moves
// the kind to the next step, saves the steps (whose reply redraws the kind) and offers the stories, the
// kind's own first after its last step. Anything else, such as the same step pressed again before the
// reply, changes nothing and answers false.
bool achieveRewardReceiveProc(game::mainclip& game, int kind, int step);

}  // namespace album
