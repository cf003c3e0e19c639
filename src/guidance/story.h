// The story events: the four hooks that every feature calls at its moments (each applies its event's rule
// and the common guard), the appearance that loads an event and opens the story window, the reward step of
// its accept button, and the end that marks a once-only event done and saves the marks.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace guidance {

// ---- The hooks and their rules (story_triggers.cpp)
// Id 0 draws an id for categories 1, 3 and 4; category 2 takes ids 1..113 only. Ids out of range tell
// nothing.
void storyEventTyp1Proc(game::mainclip& game, int id);
void storyEventTyp2Proc(game::mainclip& game, int id);
void storyEventTyp3Proc(game::mainclip& game, int id);
void storyEventTyp4Proc(game::mainclip& game, int id);
// The done slot (1-based) of a once-only event of category 2..4, 0 for a repeating one; category 1's slot
// is its id.
int storySlot(int category, int id);
// The event's mark is "1" (a slot past the list's end counts as done).
bool storyDone(const game::mainclip& game, int category, int id);

// ---- The appearance and the reward step (story_appear.cpp, story_reward.cpp)
void storyEventAppearProc(game::mainclip& game, int category, int id);
void storyEventRewardProc(game::mainclip& game, int category, int rewardTyp, int amount);
// The event on show is a hire offer after a staff trial (category 3, its kind on trial).
bool storyHireOffer(const game::mainclip& game);
// What accepting a bonus item story gives at once: the lot of the consumable selected in the open shop, last
// bought; 0 when the story gives no item now (it only leaves its offer for the shop).
std::int64_t storyItemBonus(const game::mainclip& game);

// ---- The end and the done marks (story_done.cpp)
void storyEventDoneProc(game::mainclip& game, int category);
void storyEventTyp1DataSaveProc(game::mainclip& game, int id);
// Category 2..4, slot from 1.
void storyEventDataSaveProc(game::mainclip& game, int category, int slot);

}  // namespace guidance
