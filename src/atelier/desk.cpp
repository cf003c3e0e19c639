#include "atelier/desk.h"

#include "atelier/atelier.h"

namespace atelier {

void deskInitSet(Atelier&) {}
void clothdeskMoveStart(Atelier&, int) {}
void materialboxMoveStart(Atelier&, int) {}
void mcClothdeskclipBtnBlankProc(Atelier&, int) {}
void clothMakeProc(Atelier&) {}
void materialClipFrameReset(Atelier&, int) {}
void materialBoxNumSet(Atelier&) {}
void atelierGoldShortageSet(Atelier&) {}
void clothDeskPopUpRemoveProc(Atelier&) {}
void deskOutSet(Atelier&) {}
void deskLanguageSet(Atelier&) {}

}  // namespace atelier
