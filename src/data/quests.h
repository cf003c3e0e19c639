// The map's quests: 19 kinds, each with a goal and a reward in three level bands (kinds 17 to 19 one of
// each), the reward's currency and three offer pages (kinds 7 and 8 one set per theme), whose words are in
// `assets/text/quest_pages.tsv`.
#pragma once

#include <array>
#include <string>

namespace data {

inline constexpr int questInfoMaxNum = 19;
inline constexpr int questScreenNum = 3;  // offer pages of every kind
inline constexpr int questDoneFlagCount = 20;

struct QuestKind {
  int rewardTyp = 0;            // 1 brooch, 2 passion, 3 luck, 4 gold
  int odds = 10;                // offered at a draw once in this many
  std::array<int, 3> goal{};    // by band; kinds 7 and 8: the theme 1 Shabby, 2 Tropical, 3 Provence
  std::array<int, 3> reward{};  // by band
  bool oneBand = false;         // kinds 17..19: entry 0 at every level
};

// Kind 1..19; nullptr outside.
const QuestKind* questKind(int kind);

// Word key of offer page p (1..3) of a kind; kinds 7 and 8 take their theme (1..3).
std::string questPageKey(int kind, int theme, int page);

}  // namespace data
