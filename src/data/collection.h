// The collection's tabs and the rewards of its complete groups. Tabs 1 to 4 show cloth types 1
// to 4, tab 6 type 6, tab 7 type 5 and tab 8 type 7; the groups are the types' sub-groups.
#pragma once

#include <optional>
#include <string>

#include "data/types.h"

namespace data {

// The cloth type a collection tab shows, or 0 for a tab without costumes.
int collectionTabType(int tab);

// What a complete group pays, by its code: gold, or the type-4 costume with that number.
enum class CollectionRewardTyp : int { Gold = 2, Costume = 6 };
struct CollectionReward {
  CollectionRewardTyp typ = CollectionRewardTyp::Gold;
  Gold amount = 0;        // gold, or the costume number
  std::string nameKey;    // the group's name, "collection.<tab>.<group>.name"; empty on tabs 2 and 3
  std::string effectKey;  // "collection.<tab>.<group>.effect", or "collection.effect.none" ("-")
};
// Tabs 2, 3, 4 and 6 have rewards; none for another tab or group.
std::optional<CollectionReward> collectionReward(int tab, int group);

// A complete group of type 4 or 6 raises its costumes' prices by this much.
inline constexpr Gold collectionPriceBonus = 10;

}  // namespace data
