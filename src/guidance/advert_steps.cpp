// Tutorial 19 over the advert dialog.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> advertTutorialSteps() {
  return {};
}

}  // namespace guidance
