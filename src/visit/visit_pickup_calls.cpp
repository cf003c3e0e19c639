#include "game/mainclip.h"
#include "server/link.h"
#include "visit/visit_calls.h"

namespace visit {

void zgQuillaModeGotoItemReceiveProcSave(game::mainclip&, int) {}
void zgQuillaModegotoShopLogSave(game::mainclip&) {}

}  // namespace visit
