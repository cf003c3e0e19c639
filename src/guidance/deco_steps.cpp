// Tutorial 6, on the decoration screen's first visit: the kinds, the command on the floor and the wall,
// the racks and the atelier, page by page.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> decoTutorialSteps() {
  return {};
}

}  // namespace guidance
