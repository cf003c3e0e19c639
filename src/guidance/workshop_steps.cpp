// Tutorials 26 and 27, the workshop's memory game and matching-pairs game.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> workshopTutorialSteps(int) {
  return {};
}

}  // namespace guidance
