#include "data/levels.h"

#include <algorithm>
#include <array>

#include "data/limits.h"

namespace data {

namespace {

using LevelTable = std::array<Exp, currentLevelMaxNum>;

// The needs rise in bands: from entry `first` to `last`, starting at `from`, by `step` an entry.
struct NeedBand {
  int first, last;
  Exp from, step;
};
constexpr NeedBand needBands[] = {
    {1, 1, 100, 0},
    {2, 2, 250, 0},
    {3, 3, 350, 0},
    {4, 4, 500, 0},
    {5, 9, 600, 100},
    {10, 19, 1200, 200},
    {20, 24, 3300, 300},
    {25, 25, 5000, 0},
    {26, 30, 5400, 400},
    {31, 36, 7500, 500},
    {37, 46, 11000, 1000},
    {47, 96, 22000, 2000},
    {97, 97, 123000, 0},
    {98, 98, 126000, 0},
    {99, 99, 130000, 0},
    {100, 116, 140000, 10000},
    {117, 170, 350000, 50000},
    {171, 190, 3100000, 100000},
    {191, 199, 5200000, 200000},
};

// Experience counts the needs of at most this many levels back.
constexpr int expWindow = 150;

constexpr LevelTable makeNeeds() {
  LevelTable need{};
  for (const auto& band : needBands)
    for (int l = band.first; l <= band.last; ++l) need[l] = band.from + band.step * (l - band.first);
  return need;
}

constexpr LevelTable makeExp(const LevelTable& need) {
  LevelTable exp{};
  for (int l = 0; l < currentLevelMaxNum; ++l)
    for (int i = std::max(0, l - expWindow + 1); i <= l; ++i) exp[l] += need[i];
  return exp;
}

constexpr LevelTable needs = makeNeeds();
constexpr LevelTable exps = makeExp(needs);

// Rewards by the level reached, in bands that end at `last`.
struct RewardBand {
  int last;
  LevelUpReward reward;
};
constexpr RewardBand rewardBands[] = {
    {10, {500, 3}},    {20, {1000, 5}},   {40, {1500, 10}},   {60, {2000, 15}},
    {100, {3000, 20}}, {170, {4000, 25}}, {190, {10000, 30}}, {200, {20000, 50}},
};

}  // namespace

std::span<const Exp> gameNeedExpArray() {
  return needs;
}
std::span<const Exp> gameExpArray() {
  return exps;
}

int levelFromExp(Exp exp) {
  // Level L + 1 begins at entry L; entry 0 (0 experience) begins nothing.
  const auto begun = std::upper_bound(exps.begin() + 1, exps.end(), exp) - (exps.begin() + 1);
  return static_cast<int>(begun) + 1;
}

LevelUpReward levelUpReward(int levelReached) {
  if (levelReached < 2 || levelReached > currentLevelMaxNum) return {};
  for (const auto& band : rewardBands)
    if (levelReached <= band.last) return band.reward;
  return {};
}

}  // namespace data
