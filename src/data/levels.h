// How much experience each of the 200 levels needs, and what reaching a level pays.
#pragma once

#include <span>

#include "data/types.h"

namespace data {

// Entry L (1..199): experience needed to go from level L to level L + 1. 200 entries, entry 0 is 0.
std::span<const Exp> gameNeedExpArray();
// Entry L (1..199): the experience at which level L + 1 begins; the sum of at most the last 150
// needs up to L. 200 entries, entry 0 is 0, strictly increasing.
std::span<const Exp> gameExpArray();

// The level of a player with this much experience, 1..200.
int levelFromExp(Exp exp);

struct LevelUpReward {
  Gold gold = 0;
  Gold brooches = 0;
  friend bool operator==(const LevelUpReward&, const LevelUpReward&) = default;
};
// What reaching a level pays, for levels 2..200; nothing for any other level.
LevelUpReward levelUpReward(int levelReached);

}  // namespace data
