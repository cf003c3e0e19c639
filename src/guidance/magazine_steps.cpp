// Tutorial 28, the fashion magazine's.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> magazineTutorialSteps() {
  return {};
}

}  // namespace guidance
