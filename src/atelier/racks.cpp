#include "atelier/racks.h"

#include "atelier/atelier.h"

namespace atelier {

void racksInitSet(Atelier&) {}
void atelierClothInfoSet(Atelier&, int) {}
void atelierSundryInfoSet(Atelier&, int) {}
void clothDisplayRack(Atelier&, int, int, int, std::int64_t) {}
void rackAutoMove(Atelier&, int, int, int, int, std::int64_t) {}
void clothrackMoveStart(Atelier&, int, int, int) {}
void mcClothautomoveclip(Atelier&) {}
void clothrackclipView(Atelier&) {}
void racksOutSet(Atelier&) {}
void racksLanguageSet(Atelier&) {}

}  // namespace atelier
