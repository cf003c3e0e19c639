#include "data/achievements.h"

#include "data/limits.h"

namespace data {

namespace {

using Rewards = std::array<Reward, 5>;
constexpr Reward gold(Gold n) {
  return {RewardKind::Gold, n};
}
constexpr Reward passion(Gold n) {
  return {RewardKind::Passion, n};
}
constexpr Reward luck(Gold n) {
  return {RewardKind::Luck, n};
}
constexpr Reward points(Gold n) {
  return {RewardKind::ShopPoint, n};
}

// The reward ladders that the kinds share.
constexpr Rewards usual = {gold(500), gold(1000), gold(1500), luck(20), passion(30)};
constexpr Rewards moves = {gold(500), gold(1000), gold(10), luck(20), points(30)};
constexpr Rewards purchases = {gold(500), gold(1000), passion(20), luck(30), points(40)};
constexpr Rewards visits = {gold(500), gold(1000), gold(150), luck(20), passion(30)};

struct Kind {
  std::array<std::int64_t, 5> targets;
  const Rewards& rewards;
};
constexpr Kind kinds[currentAchieveKindsMaxNum] = {
    {{30, 100, 300, 1000, 2000}, usual},              // costumes made
    {{30, 100, 300, 1000, 2000}, usual},              // costumes sold
    {{10, 30, 50, 100, 200}, usual},                  // truck deliveries
    {{2, 4, 6, 8, 9}, moves},                         // area moves, by the new area's number
    {{15, 20, 25, 30, 40}, usual},                    // patterns added
    {{6, 12, 18, 24, 48}, usual},                     // fixtures bought
    {{2, 3, 4, 5, 10}, usual},                        // staff hired
    {{2, 3, 4, 5, 10}, usual},                        // research costumes taken
    {{5, 10, 20, 40, 100}, usual},                    // overseas deliveries
    {{100, 500, 1000, 3000, 5000}, purchases},        // a counter nothing raises
    {{10000, 50000, 100000, 300000, 500000}, usual},  // gold bought
    {{20, 100, 200, 600, 1000}, purchases},           // passion bought
    {{20, 100, 200, 600, 1000}, purchases},           // luck bought
    {{10, 30, 50, 100, 500}, usual},                  // item purchases
    {{3, 5, 7, 10, 20}, purchases},                   // costume draws
    {{10, 20, 30, 40, 100}, visits},                  // visits to other boutiques
};

}  // namespace

std::optional<AchieveKind> achieveKind(int kind) {
  if (kind < 1 || kind > currentAchieveKindsMaxNum) return std::nullopt;
  const Kind& k = kinds[kind - 1];
  AchieveKind out{wordKey("achieve", {kind}, "name"), {}};
  for (int s = 0; s < currentAchieveStepMaxNum; ++s) out.steps[s] = {k.targets[s], k.rewards[s]};
  return out;
}

}  // namespace data
