// Tutorial 12, on the achievements screen's first visit, page by page.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> achieveTutorialSteps() {
  return {};
}

}  // namespace guidance
