// Tutorial 9, on the overseas board's first view; 10, at its first cool-down; 34, on the express board's
// first view.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> deliveryTutorialSteps(int) {
  return {};
}

}  // namespace guidance
