// Tutorial 15 over the mailbox, with its demo mail.
#include "guidance/screen_steps.h"

namespace guidance {

std::span<const PageStep> mailboxTutorialSteps() {
  return {};
}

}  // namespace guidance
