#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> screenSteps(int n) {
  (void)n;
  return {};
}

}  // namespace guidance
