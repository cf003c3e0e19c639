// Tutorial 7, on the shop's first visit: its tabs and the costume draw, page by page.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> shopTutorialSteps() {
  return {};
}

}  // namespace guidance
