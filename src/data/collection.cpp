/*
 * Maps a tab to its cloth type, then a complete group to its reward. The type's sub-group count
 * bounds the group, so tab 5, with type 0, has no valid group.
 */
#include "data/collection.h"

#include "data/cloth.h"

namespace data {

int collectionTabType(int tab) {
  constexpr int types[] = {1, 2, 3, 4, 0, 6, 5, 7};
  return tab >= 1 && tab <= 8 ? types[tab - 1] : 0;
}

std::optional<CollectionReward> collectionReward(int tab, int group) {
  if (group < 1 || group > clothSubGroupCount(collectionTabType(tab))) return std::nullopt;
  switch (tab) {
    case 2:
      return CollectionReward{CollectionRewardTyp::Gold, 500, "", "collection.effect.none"};
    case 3:
      return CollectionReward{CollectionRewardTyp::Gold, 1000, "", "collection.effect.none"};
    case 4:  // the tenth costume of the group
      // The amount is a costume number here: group 2 gives 20.
      return CollectionReward{CollectionRewardTyp::Costume, clothNumberAt(4, group, 10),
                              wordKey("collection", {tab, group}, "name"),
                              wordKey("collection", {tab, group}, "effect")};
    case 6:
      return CollectionReward{CollectionRewardTyp::Gold, 1000, wordKey("collection", {tab, group}, "name"),
                              wordKey("collection", {tab, group}, "effect")};
    // Tabs 1, 7 and 8 pass the group check but pay nothing.
    default:
      return std::nullopt;
  }
}

}  // namespace data
