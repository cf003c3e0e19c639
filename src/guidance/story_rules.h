// Whether a story event may be told now: each event's own rule and the common guard, apart from the hooks
// that hand it over, so that the rolls and the window can be handed in.
#pragma once

#include <functional>

namespace game {
struct mainclip;
}

namespace guidance {

// A roll among n: 1..n, where 1 is the hit of a "1 in n" chance. The id drawn for id 0 is a roll too.
using StoryRoll = std::function<int(int n)>;
// Loads an event and opens the window when it can (isStoryModeNum becomes 1).
using StoryAppear = std::function<void(game::mainclip&, int category, int id)>;

// The event's own rule, conditions first and the roll last. A staff trial event notes the person it would
// propose, though its rule never holds.
bool storyEventRule(game::mainclip& game, int category, int id, const StoryRoll& roll);
// No story window is open and no tutorial runs; category 1 adds the event's own mark.
bool storyEventGuard(const game::mainclip& game, int category, int id);
// A whole hook: the draw for id 0, the rule, the guard and the hand-over. The once-only event's slot is
// noted only when the window opened for it.
void storyEventProc(game::mainclip& game, int category, int id, const StoryRoll& roll,
                    const StoryAppear& appear);

}  // namespace guidance
