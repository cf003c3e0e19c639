// Tutorial 5, on the staff screen's first visit: its posts, seats and lines, page by page.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> staffTutorialSteps() {
  return {};
}

}  // namespace guidance
