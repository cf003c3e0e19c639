// Tutorial 8, on research's first visit, page by page.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> researchTutorialSteps() {
  return {};
}

}  // namespace guidance
