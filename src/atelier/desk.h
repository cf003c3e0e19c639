// The cloth desk (design lists by category and page, choosing a design, making it from materials, the
// mannequin button) and the material box panel (the fourteen kinds, buying ten or filling up), both
// slide-in panels of the atelier, with the desk's pictures.
#pragma once

namespace atelier {

class Atelier;

// Once a run: both panels' controls armed and shut.
void deskInitSet(Atelier& atelier);
// The panels' slides: direction 2 opens, 1 shuts.
void clothdeskMoveStart(Atelier& atelier, int direction);
void materialboxMoveStart(Atelier& atelier, int direction);
// A desk slot's press (1..12) and the make button.
void mcClothdeskclipBtnBlankProc(Atelier& atelier, int slot);
void clothMakeProc(Atelier& atelier);
// The desk's nine material clips back to frame 1 (mode 2 then selects the remembered slot again).
void materialClipFrameReset(Atelier& atelier, int mode);
// The material box's counts and buttons redrawn; its not-enough-gold note.
void materialBoxNumSet(Atelier& atelier);
void atelierGoldShortageSet(Atelier& atelier);
// The desk's placed pictures taken out.
void clothDeskPopUpRemoveProc(Atelier& atelier);
// The tear-down's share: both panels shut at once, their slides stopped, the desk's pictures out.
void deskOutSet(Atelier& atelier);
void deskLanguageSet(Atelier& atelier);

}  // namespace atelier
