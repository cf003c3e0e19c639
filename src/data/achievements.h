// The 16 achievement kinds, each a ladder of five steps with a goal and a reward.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/types.h"

namespace data {

struct AchieveStep {
  std::int64_t target = 0;  // the counter value the step needs
  Reward reward;
};

struct AchieveKind {
  std::string nameKey;  // "achieve.<kind>.name"
  std::array<AchieveStep, 5> steps;
};

// Kind 1..16; none for another.
std::optional<AchieveKind> achieveKind(int kind);

}  // namespace data
