#include "game/mainclip.h"
#include "visit/visit_screen.h"

namespace visit {

void VisitScreen::customerArrayInitSet() {}
void VisitScreen::costomerAppearSet() {}
void VisitScreen::customersOutSet() {}

}  // namespace visit
