// The atelier's shell: the day's opening (varInit) and tear-down, the room's decoration, the bar, side
// menus, warehouse offers, pause and resume, the store-rack selector, and every caption's language.
#pragma once

namespace atelier {

class Atelier;

// Once a run: the shell's controls armed.
void shellInitSet(Atelier& atelier);
void varInit(Atelier& atelier);
void salesAtelierOutSet(Atelier& atelier);
// The room's decoration: the opening's first draw and the redraw after a change during the day.
void atelierDecoSet(Atelier& atelier);
void atelierDecoReSet(Atelier& atelier);
// One floor tile k (1..36) or wall panel k (1..12) gets a new picture of design n (1..18); any other
// design adds nothing.
void atelierFloorAddClip(Atelier& atelier, int tile, int design);
void atelierWallpaperAddClip(Atelier& atelier, int panel, int design);
// Every tile's and panel's picture taken out (an empty holder is passed over).
void atelierDecoRemoveProc(Atelier& atelier);
// The top bar's totals redrawn.
void pointSet(Atelier& atelier);
// The day clock's hint: mode 1 a customer call (the desk nudges while nothing is queued, for beginners),
// 0 the clock's end (the desk at rest).
void clothDeskHint(Atelier& atelier, int mode);
void gameLanguageAtelierSet(Atelier& atelier);

// ---- The controls that lead out of the room or steer the day.
// The three drawers shut at once, each only where it stands fully open.
void atelierPanelsSnapShut(Atelier& atelier);
// A side menu n (3, 5, 6, 7, 8, 17): its slide starts; the slide's end opens the menu.
void mcMenuclipProc(Atelier& atelier, int menu);
// The bar: 1 leaves or closes the day; 21, 23, 24 show that scene.
void mcMenuProc(Atelier& atelier, int target);
// A press on the offer of warehouse 1 or 2 (buyable on its frame 2), and the purchase it offers.
void mcUnlockwarehouse(Atelier& atelier, int warehouse);
void warahouseOpenProc(Atelier& atelier, int warehouse);
// The offers as the opening sets them, and after warehouse 1 or 2 was bought during the day.
void warehouseOfferSet(Atelier& atelier);
void warehouseUnlockViewSet(Atelier& atelier, int warehouse);
// The rack pop-up's store-rack selector: the next floor rack of the kind on view.
void mcRackSelectclip(Atelier& atelier);
// The frame's controls (bar, side menus, clock, mat) armed with the atelier's own rules over the day's.
void shellFrameArm(Atelier& atelier);

}  // namespace atelier
