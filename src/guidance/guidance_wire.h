// Puts the tutorial, story and quest windows on the main object and points the guidance hooks that other
// rooms call at them.
#pragma once

namespace game {
struct mainclip;
}

namespace guidance {

class TutorialOverlay;
class StoryWindow;
class QuestWindow;

void guidanceWire(game::mainclip& game, TutorialOverlay& tutorial, StoryWindow& story, QuestWindow& quest);

}  // namespace guidance
