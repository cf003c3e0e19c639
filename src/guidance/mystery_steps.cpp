// Tutorial 31, the mystery house's: a practice round that hides one diamond and opens its object.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> mysteryTutorialSteps() {
  return {};
}

}  // namespace guidance
