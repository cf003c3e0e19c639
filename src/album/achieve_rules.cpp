#include "album/achieve_rules.h"

#include <algorithm>
#include <optional>

#include "data/achievements.h"
#include "data/limits.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "rules/grant.h"
#include "server/achieve_save.h"
#include "server/link.h"
#include "stage/text.h"

namespace album {

namespace {

constexpr std::size_t achieveListSize = 20;  // the record's lists, of which the kinds use the first 16
constexpr int storyFirstReward = 66;         // the first step reward the player ever receives
constexpr int storyAnyReward = 67;           // any step reward; 67 + kind the kind's last step

bool kindInRange(int kind) {
  return kind >= 1 && kind <= data::currentAchieveKindsMaxNum;
}

std::optional<data::AchieveStep> stepOf(int kind, int step) {
  const auto row = data::achieveKind(kind);
  if (!row || step < 1 || step > data::currentAchieveStepMaxNum) return std::nullopt;
  return row->steps[static_cast<std::size_t>(step - 1)];
}

}  // namespace

int achieveLevel(const game::mainclip& game, int kind) {
  const auto& levels = game.achieveLevelArray;
  if (!kindInRange(kind) || levels.size() < static_cast<std::size_t>(kind)) return 1;
  return std::max(1, levels[static_cast<std::size_t>(kind - 1)]);
}

std::int64_t achieveProgress(const game::mainclip& game, int kind) {
  const auto& counters = game.achieveProgressNumArray;
  if (!kindInRange(kind) || counters.size() < static_cast<std::size_t>(kind)) return 0;
  return counters[static_cast<std::size_t>(kind - 1)];
}

AchieveStepState achieveStepState(const game::mainclip& game, int kind, int step) {
  const int level = achieveLevel(game, kind);
  if (level > data::currentAchieveStepMaxNum || step < level) return AchieveStepState::Received;
  if (step > level) return AchieveStepState::Locked;
  const auto goal = stepOf(kind, step);
  if (!goal) return AchieveStepState::Locked;
  return achieveProgress(game, kind) >= goal->target ? AchieveStepState::Receivable
                                                     : AchieveStepState::InProgress;
}

std::string achieveTaskText(const stage::Words& words, std::string_view language, int kind,
                            std::int64_t goal) {
  return words.get(data::wordKey("achieve.task", {kind}), language, goal);
}

bool achieveRewardReceiveProc(game::mainclip& game, int kind, int step) {
  if (achieveStepState(game, kind, step) != AchieveStepState::Receivable) return false;
  const data::Reward reward = stepOf(kind, step)->reward;
  // The reward and the step's save are owed together, from one write of the device's store: a kill or a
  // failed server between them leaves neither the step taken without its reward nor the reward twice.
  const server::SentTogether together(game.link);
  rules::grantPay(game, data::grantOf(reward.kind, reward.amount), achieveBroochReason);
  auto& levels = game.achieveLevelArray;
  if (levels.size() < achieveListSize) levels.resize(achieveListSize, 1);
  levels[static_cast<std::size_t>(kind - 1)] = step + 1;
  game.dataAchieveSaveTypNum = kind;
  server::zgQuillaModeAchieveInfoSave(game, {{"achieveLevelArray", game::joinList(levels)}});
  if (game.storyEventTyp2Proc) {
    // The first reward's story, then any reward's, then (for a kind's last step) the kind's own.
    game.storyEventTyp2Proc(game, storyFirstReward);
    game.storyEventTyp2Proc(game, storyAnyReward);
    if (step == data::currentAchieveStepMaxNum) game.storyEventTyp2Proc(game, storyAnyReward + kind);
  }
  return true;
}

}  // namespace album
