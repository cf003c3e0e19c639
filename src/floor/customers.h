// The customers of the day: the pool, the arrivals, and each slot's walk, stops, buying and checkout.
// Every slot operation takes the slot number N (1..15) and works on that slot's record, its two holders in
// the shop view (mc_customer_up<N>, mc_customer_down<N>) and its clock clip (mc_customerinterval<N>).
#pragma once

namespace game {
struct mainclip;
class Fields;
}  // namespace game
namespace stage {
class Clip;
}

namespace salesfloor {

class SalesFloor;

// Builds the day's pool and sets the main object's customerIntervalNum.
void customerArrayInitSet(SalesFloor& floor);
// One arrival (the day clock calls it at its start and every customerIntervalNum ticks).
void costomerAppearSet(SalesFloor& floor);
// The tear-down's part: every slot freed, its holders and clock clip cleared.
void customersOutSet(SalesFloor& floor);
// True while no slot holds a customer.
bool salesStoreCustomerEmpty(const SalesFloor& floor);

// Arrival and depth order (customers_pool.cpp).
void costomerMoveStart(SalesFloor& floor, int n);
void costomerHitCheckUp2(SalesFloor& floor, int n);
void costomerHitCheckUp(SalesFloor& floor, int n);
void costomerHitCheckDown(SalesFloor& floor, int n);

// The walk (customers_walk.cpp).
void costomerMoveProc(SalesFloor& floor, int n);
void customerEntryCheck(SalesFloor& floor, int n);
void customerEntryStart(SalesFloor& floor, int n);
void CustomOrderClothProc(SalesFloor& floor, int n);
void costomerStoreMoveProc(SalesFloor& floor, int n);
void customerStopMotionMode(SalesFloor& floor, int code, int n);
void customerStopMotionProc(SalesFloor& floor, int code, int n);
void customerStopMode(SalesFloor& floor, int n);
void customerStartMode(SalesFloor& floor, int n);
void customerEndProc(SalesFloor& floor, int n);
// Nobody is left inside after closing time: the close buttons of the four scenes.
void salesEndDisplay(SalesFloor& floor);

// Buying decisions at the mannequins (4 cloth, 3 sundry) and racks (customers_buying.cpp).
void customerMannequinBuyCheck(SalesFloor& floor, int mannequin, int n);
void customerClothBuyCheck(SalesFloor& floor, int rack, int n);
void customerSundryBuyCheck(SalesFloor& floor, int rack, int n);

// Takes (customers_takes.cpp); positions count from 1 in the rack's current list.
void customerClothBuyProc(SalesFloor& floor, int rack, int n, int position);
void customerSundryBuyProc(SalesFloor& floor, int rack, int n, int position);
void customerOrderClothBuyProc(SalesFloor& floor, int rack, int n, int position);
void customerOrderSundryBuyProc(SalesFloor& floor, int rack, int n, int position);
void customerMannequinClothBuyProc(SalesFloor& floor, int mannequin, int n);
void customerMannequinSundryBuyProc(SalesFloor& floor, int mannequin, int n);
void customerClothAddViewProc(SalesFloor& floor, int n, int type, int number, long long price);
void customerSundryAddViewProc(SalesFloor& floor, int n, int type, int number, long long price);

// Fitting room, packing stand and counter (customers_checkout.cpp).
void dressRoomUseProc(SalesFloor& floor, int n);
void addPackingProc(SalesFloor& floor, int n);
void clothCalProc(SalesFloor& floor, int n);

// Holders, poses and facing (customers_poses.cpp): 1 to the down holder, 2 back up; pose changes 1..4.
void customerUpDownChange(SalesFloor& floor, int d, int n);
void customerStancChange(SalesFloor& floor, int k, int n);
void customerStartMotionProc(SalesFloor& floor, int n);

// The slot clocks' frame scripts, bound to this floor (the set-up and every arrival bind them again).
void customerIntervalBind(SalesFloor& floor);

// The customers' fields of the floor for play scripts, the slots' as <name><N> (once the floor is built).
void customerFieldsBind(game::Fields& fields, SalesFloor& floor);

// The figure pair of a customer kind, made on first use and kept for the run (up or down holder's).
stage::Clip& customerFigure(game::mainclip& game, int kind, bool up);

}  // namespace salesfloor
