#include "game/mainclip.h"
#include "visit/visit_screen.h"

namespace visit {

void VisitScreen::gotoStoreReceiveItemSet() {}
void VisitScreen::mcReceiveclip(int) {}
void VisitScreen::mcReceiveclipProcOk(int) {}
void VisitScreen::mcReceiveclipRefused(const std::string&) {}
void VisitScreen::mcStaffActionProc(int, int, int) {}

}  // namespace visit
