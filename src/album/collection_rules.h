// The collection's sets and what a complete one pays: which sets keep a state, what completes a set, the
// texts of its panel, and the reward costume of a theme set, saved at once (the save's reply redraws the
// set on view).
#pragma once

#include <string>
#include <vector>

namespace game {
struct mainclip;
}

namespace album {

// A set's state in its done list.
enum class SetState { Open = 0, Complete = 1, Rewarded = 2 };

// The done list that keeps the states of a tab's sets: 2, 3 and 4 for tabs 2, 3 and 4, 5 for tab 6; 0 for
// the tabs whose sets keep none (1, 5, 7, 8).
int collectionDoneListOf(int tab);
std::vector<int>* collectionDoneList(game::mainclip& game, int tab);
const std::vector<int>* collectionDoneList(const game::mainclip& game, int tab);
// The state of a set, or -1 for a set that keeps none or whose entry is missing or no state at all.
int collectionSetState(const game::mainclip& game, int tab, int set);

// Every costume that completes the set is held; a theme set does not ask for its tenth, its reward.
bool collectionSetComplete(const game::mainclip& game, int tab, int set);

// The frame of the reward button for a set: "typ2", "typ3" (tabs 3 and 6, both 1000 gold) or "typ4_<set>".
std::string collectionRewardFrame(int tab, int set);

// Where a costume that is not held yet comes from, "collection.get.<tab>".
std::string collectionObtainKey(int tab);

// The set reward of a theme set: its costume `number` becomes held and the type-4 list is saved; the reply
// draws the set on view again.
void collectionRewardClothPlusProc(game::mainclip& game, int number);

}  // namespace album
