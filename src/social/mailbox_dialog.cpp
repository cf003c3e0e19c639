#include "game/mainclip.h"
#include "game/popup.h"
#include "social/mailbox_screen.h"

namespace social {

void addMailboxDialog(game::mainclip&) {}

}  // namespace social
