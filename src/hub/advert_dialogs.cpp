#include "hub/advert_dialogs.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "server/link.h"

namespace hub {

void addAdvertDialogs(game::mainclip&) {}

}  // namespace hub
