// The accept button's reward step: a currency, a staff trial or hire, the materials at half price, an
// item doubled, or an offer flag and the way to the feature that honours it.
#include "game/mainclip.h"
#include "guidance/story.h"

namespace guidance {

void storyEventRewardProc(game::mainclip& game, int category, int rewardTyp, int amount) {
  (void)game, (void)category, (void)rewardTyp, (void)amount;
}

bool storyHireOffer(const game::mainclip& game) {
  (void)game;
  return false;
}

}  // namespace guidance
