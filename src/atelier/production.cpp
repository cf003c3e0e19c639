#include "atelier/production.h"

#include "atelier/atelier.h"

namespace atelier {

void productionInitSet(Atelier&) {}
void atelierShopItemSet(Atelier&) {}
void atelierStaffSet(Atelier&) {}
void atelierStaffReSet(Atelier&) {}
void mcStaffActionProc(Atelier&, int, int) {}
void workLineOkCheck(Atelier&, int) {}
void workboardProc(Atelier&) {}
void mcShopitemProc(Atelier&, int) {}
void productionPauseSet(Atelier&, int) {}
void productionOutSet(Atelier&) {}
void productionLanguageSet(Atelier&) {}

}  // namespace atelier
