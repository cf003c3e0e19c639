// The floor's controls round the shop: the bar between the day's scenes, the side menu over the day
// and the offers that sell the two warehouses.
#pragma once

namespace salesfloor {

class SalesFloor;

// The bar: 1 leaves or closes the day, 22..24 show that scene (a warehouse only once it is owned).
void mcMenuProc(SalesFloor& floor, int n);
// A side-menu button n (3, 5, 6, 7, 8, 17) starts its slide; the slide's end opens menu n.
void mcMenuclipProc(SalesFloor& floor, int n);
// A tap on the offer of warehouse 1 or 2, and the purchase it opens.
void mcUnlockwarehouse(SalesFloor& floor, int warehouse);
void warahouseOpenProc(SalesFloor& floor, int warehouse);
// After warehouse 1 or 2 was bought during the day: its offer goes, the next one becomes buyable.
void warehouseUnlockViewSet(SalesFloor& floor, int warehouse);
// The top bar's balances again, after a purchase made over the day.
void pointSet(SalesFloor& floor);
// The rack pop-up shut at once, but only while it stands fully open.
void clothrackShutIfOpen(SalesFloor& floor);

}  // namespace salesfloor
