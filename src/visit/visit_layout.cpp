#include "game/mainclip.h"
#include "visit/visit_screen.h"

namespace visit {

void VisitScreen::varInit() {
  gotoStoreUserInfoSet();
  gotoStoreDecoSet();
  gotoStoreStaffSet();
  gotoStoreReceiveItemSet();
  customerArrayInitSet();
}

void VisitScreen::gotoStoreUserInfoSet() {}
void VisitScreen::gotoStoreDecoSet() {}
void VisitScreen::gotoStoreStaffSet() {}
void VisitScreen::storeTearDown() {
  customersOutSet();
}

}  // namespace visit
