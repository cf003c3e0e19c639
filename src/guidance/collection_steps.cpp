// Tutorial 11, on the collection's first visit: its tabs, page by page.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> collectionTutorialSteps() {
  return {};
}

}  // namespace guidance
