// Tutorial 14 over the visit.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> visitTutorialSteps() {
  return {};
}

}  // namespace guidance
