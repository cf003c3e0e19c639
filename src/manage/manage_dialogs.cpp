#include "manage/manage_dialogs.h"

#include "game/mainclip.h"
#include "game/popup.h"

namespace manage {

void addManageDialogs(game::mainclip&) {}

}  // namespace manage
