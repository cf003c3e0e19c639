// The warehouse's shell: its six shortcuts and four tabs, the offer of warehouse 2 over warehouse 1's tab,
// the day's set-up and its once-a-day part, the opening and closing, its captions in the player's language,
// and the pause and resume of the day's clock.
#pragma once

namespace warehouse {

class Warehouse;

// Once, when the scene is built: first values and every control armed for the life of the app.
void warehouseSceneBuildSet(Warehouse& w);
// The day's set-up (the opening's whole body), its opening and closing.
void varInit(Warehouse& w);
void salesWarehouseInitSet(Warehouse& w);
void salesWarehouseOutSet(Warehouse& w);
void gameLanguageWarehouseSet(Warehouse& w);

// A shortcut (3, 5, 6, 7, 8, 17) starts its slide; its end opens the menu.
void mcMenuclipProc(Warehouse& w, int menu);
void mcMenuclipMove(Warehouse& w, int menu);
// A tab: 1 ends or closes the day, 21..24 shows that scene (warehouse 2 from warehouse 1 only once owned).
void mcMenuProc(Warehouse& w, int n);
// Warehouse 1's offer of warehouse 2.
void mcUnlockAddwarehouse(Warehouse& w);
void addWarahouseOpenProc(Warehouse& w);
// The offer's state from the holdings (warehouse 1 only).
void warehouseUnlockViewSet(Warehouse& w);

// The frame's controls (bar, shortcuts, clock, mat) armed with the warehouse's own rules over the day's.
void shellFrameArm(Warehouse& w);

}  // namespace warehouse
