#include "manage/staff_purchase.h"

#include "game/mainclip.h"

namespace manage {

void staffEmployProc(game::mainclip&) {}
void staffEmployEnd(game::mainclip&) {}
void staffInfoSaveProc(game::mainclip&, int) {}
void atelierLineAddProc(game::mainclip&) {}

}  // namespace manage
