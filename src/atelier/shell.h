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
// The top bar's totals redrawn.
void pointSet(Atelier& atelier);
// The day clock's hint: mode 1 a customer call (the desk nudges while nothing is queued, for beginners),
// 0 the clock's end (the desk at rest).
void clothDeskHint(Atelier& atelier, int mode);
void gameLanguageAtelierSet(Atelier& atelier);

}  // namespace atelier
