#include "warehouse/panel.h"

#include "warehouse/warehouse.h"

namespace warehouse {

void clothrackMoveStart(Warehouse&, int, int, int) {}
void clothrackShutNow(Warehouse&) {}
void clothrackRemoveListener(Warehouse&) {}
void clothrackCategoryBtnSet(Warehouse&, int, int) {}
void clothrackViewProc(Warehouse&, int, int) {}
void clothrackclipView(Warehouse&) {}
void mcClothrackCategoryTab(Warehouse&, int, int) {}
void mcClothrackclipBtnblankProc(Warehouse&, int) {}
void mcRackclothmoveclip(Warehouse&) {}
void mcRackSelectclip(Warehouse&) {}
void rackPanelInitSet(Warehouse&) {}
void rackPanelLanguageSet(Warehouse&) {}

}  // namespace warehouse
