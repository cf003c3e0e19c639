#include "data/quests.h"

namespace data {

namespace {

// clang-format off
constexpr QuestKind kinds[questInfoMaxNum] = {
    // currency, odds, goal by band,      reward by band,      one band
    {4, 10, {30, 50, 100},     {1000, 2000, 5000}},  // 1 outfits sold
    {4, 10, {20, 30, 50},      {700, 1200, 2500}},   // 2 accessories sold
    {2, 10, {2000, 3000, 5000}, {20, 30, 50}},       // 3 takings
    {1, 15, {20, 50, 100},     {2, 3, 5}},           // 4 passion obtained
    {1, 15, {20, 50, 100},     {2, 3, 5}},           // 5 luck obtained
    {3, 10, {3, 5, 10},        {10, 20, 30}},        // 6 parcels delivered
    {4, 10, {1, 2, 3},         {300, 500, 1000}},    // 7 the store floor in one theme
    {4, 10, {1, 2, 3},         {500, 1000, 1500}},   // 8 the whole store in one theme
    {1, 15, {3, 5, 10},        {2, 3, 5}},           // 9 super potions used
    {4, 15, {5, 10, 15},       {1000, 2000, 3000}},  // 10 promotions run
    {1, 15, {50, 100, 200},    {2, 3, 5}},           // 11 passion spent
    {1, 15, {50, 100, 200},    {2, 3, 5}},           // 12 luck spent
    {1, 15, {10, 20, 30},      {2, 3, 5}},           // 13 outfits taken on visits
    {1, 15, {500, 1000, 1500}, {2, 3, 5}},           // 14 gold taken on visits
    {4, 10, {3, 5, 10},        {500, 1000, 3000}},   // 15 friends who visited
    {1, 15, {5, 10, 15},       {2, 3, 5}},           // 16 mystery-house games
    {1, 15, {5, 5, 5},         {5, 5, 5}, true},     // 17 sales missions
    {1, 15, {50, 50, 50},      {5, 5, 5}, true},     // 18 mannequin outfits
    {1, 15, {50, 50, 50},      {5, 5, 5}, true},     // 19 mannequin accessories
};
// clang-format on

}  // namespace

const QuestKind* questKind(int kind) {
  if (kind < 1 || kind > questInfoMaxNum) return nullptr;
  return &kinds[kind - 1];
}

std::string questPageKey(int kind, int theme, int page) {
  std::string key = "quest." + std::to_string(kind);
  if (kind == 7 || kind == 8) (key += '_') += std::to_string(theme);
  return key + "." + std::to_string(page);
}

}  // namespace data
