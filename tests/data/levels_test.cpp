/*
 * Checks the experience tables, the level worked out from them and the reward paid on reaching a
 * level. An entry of the second table is the total at which the next higher level begins, so entry
 * 1 opens level 2: levels count from 1 while entries count from 0. The level test steps to either
 * side of a threshold, since that is where a wrong comparison shows.
 */
#include "data/levels.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(Levels, ExperienceTablesHoldTheStatedEntries) {
  const auto need = data::gameNeedExpArray();
  const auto exp = data::gameExpArray();
  ASSERT_EQ(need.size(), 200u);
  ASSERT_EQ(exp.size(), 200u);
  // The last entry of every band of needs.
  const std::pair<int, data::Exp> needs[] = {{0, 0},        {1, 100},       {4, 500},       {9, 1000},
                                             {19, 3000},    {24, 4500},     {25, 5000},     {30, 7000},
                                             {36, 10000},   {46, 20000},    {96, 120000},   {99, 130000},
                                             {116, 300000}, {170, 3000000}, {190, 5000000}, {199, 6800000}};
  for (const auto& [l, n] : needs) EXPECT_EQ(need[l], n) << l;
  const std::pair<int, data::Exp> exps[] = {{0, 0},          {1, 100},        {2, 350},        {10, 6400},
                                            {150, 47908200}, {151, 49958100}, {199, 233047000}};
  for (const auto& [l, x] : exps) EXPECT_EQ(exp[l], x) << l;
  // Through entry 150 the plain running sum; after it, lower by the entry 150 back.
  auto running = [&](int l) { return std::accumulate(need.begin(), need.begin() + l + 1, data::Exp{0}); };
  EXPECT_EQ(running(150), exp[150]);
  EXPECT_EQ(running(151) - exp[151], 100);
  EXPECT_EQ(running(199) - exp[199], 361200);
  // need[151] is 2050000, yet the total rises by only 2049900; the missing 100 is exp[1].
  for (int l = 151; l < 200; ++l) EXPECT_EQ(running(l) - exp[l], exp[l - 150]) << l;
  // Two equal totals would leave a level that no amount of experience can give.
  for (int l = 1; l < 200; ++l) EXPECT_LT(exp[l - 1], exp[l]) << l;
}

TEST(Levels, LevelFromExperience) {
  const std::pair<data::Exp, int> rows[] = {
      {0, 1},           {99, 1},          {100, 2},         {349, 2},        {350, 3},
      {6399, 10},       {6400, 11},       {47908200, 151},  {49958099, 151}, {49958100, 152},
      {233046999, 199}, {233047000, 200}, {9000000000, 200}};
  // 6399 is one short of exp[10] and stays at level 10, while 6400 gives 11; past the last total
  // the level stays at 200.
  for (const auto& [x, level] : rows) EXPECT_EQ(data::levelFromExp(x), level) << x;
}

TEST(Levels, LevelUpRewardsByTheLevelReached) {
  using R = data::LevelUpReward;
  const std::pair<int, R> rows[] = {
      {1, {0, 0}},        {2, {500, 3}},      {10, {500, 3}},     {11, {1000, 5}},
      {20, {1000, 5}},    {21, {1500, 10}},   {40, {1500, 10}},   {41, {2000, 15}},
      {61, {3000, 20}},   {100, {3000, 20}},  {101, {4000, 25}},  {170, {4000, 25}},
      {171, {10000, 30}}, {191, {20000, 50}}, {200, {20000, 50}}, {201, {0, 0}}};
  // Level 1 pays nothing, being held from zero experience, and neither does 201, beyond the
  // highest level.
  for (const auto& [level, reward] : rows) EXPECT_EQ(data::levelUpReward(level), reward) << level;
}

}  // namespace
