// The customer slots: their clips, the kinds' figures, the slot clocks and the day's tear-down of them.
#include "floor/customers_slots.h"

#include <cmath>
#include <map>
#include <string>

#include "data/walk_paths.h"
#include "floor/customers.h"
#include "floor/sales_floor.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "orders/cloth_orders.h"
#include "platform/device.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "widgets/carried_goods.h"
#include "widgets/customer_bubbles.h"

namespace salesfloor {

namespace {

// References into a std::map stay valid while other names are added, so a returned name can be
// held on to. The text is put together only on the first request for a stem and number.
const std::string& slotName(const char* stem, int n) {
  // The names live as long as the program, one per slot and stem.
  static std::map<std::pair<std::string, int>, std::string> names;
  auto [it, added] = names.try_emplace({stem, n});
  if (added) it->second = stem + std::to_string(n);
  return it->second;
}

// The carry slots and marks that frame 1 empties.
constexpr const char* carryMarks[] = {"mc_shoppingbag", "mc_mannequinpack1", "mc_mannequinpack2",
                                      "mc_cloth1",      "mc_cloth2",         "mc_cloth3",
                                      "mc_sundry1",     "mc_sundry2",        "mc_pack"};

}  // namespace

// Slot numbers are used as indices unchanged and the loops here run from 1, so entry 0 is left
// alone by them.
CustomerSlot& slotOf(SalesFloor& floor, int n) {
  return floor.slot.at(static_cast<std::size_t>(n));
}

stage::Clip& customerHolder(SalesFloor& floor, int n, bool up) {
  return floor.storeclip().child(slotName(up ? "mc_customer_up" : "mc_customer_down", n));
}

stage::Clip& customerMove(SalesFloor& floor, int n, bool up) {
  return customerHolder(floor, n, up).child("mc_costomermove");
}

stage::Clip& customerBubbles(SalesFloor& floor, int n, bool up) {
  return widgets::customerBubbles(floor.storeclip(), n, up);
}

stage::Clip& customerInterval(SalesFloor& floor, int n) {
  return floor.clip().child(slotName("mc_customerinterval", n));
}

// Creates the figure on the first request and returns that same one afterwards. Figures belong to
// a kind and a direction, not to a slot: two slots with the same kind would share one figure and
// its frame.
stage::Clip& customerFigure(game::mainclip& game, int kind, bool up) {
  auto& figures = up ? game.customerUpMC : game.customerDownMC;
  auto& figure = figures[kind];
  if (!figure) {
    const std::string cls = std::string(up ? "customerupclip" : "customerdownclip") + std::to_string(kind);
    figure = game.art.create(
        cls, up ? "customerUpMC" + std::to_string(kind) : "customerDownMC" + std::to_string(kind));
  }
  return *figure;
}

void customerFiguresTo(SalesFloor& floor, int n, const std::string& label) {
  const int kind = slotOf(floor, n).isCustomerMove;
  // A free slot has kind 0 and so no figures; without this test a request would create a figure
  // for kind 0.
  if (kind <= 0) return;
  customerFigure(floor.game, kind, true).gotoAndStop(label);
  customerFigure(floor.game, kind, false).gotoAndStop(label);
}

int customerUpFigureFrame(SalesFloor& floor, int n) {
  const int kind = slotOf(floor, n).isCustomerMove;
  return kind > 0 ? customerFigure(floor.game, kind, true).currentFrame() : 0;
}

bool carriesRackGoods(const SalesFloor& floor, int n) {
  const CustomerSlot& s = floor.slot.at(static_cast<std::size_t>(n));
  return !s.customerClothHoldArray.empty() || !s.customerSundryHoldArray.empty();
}

bool floorShown(const SalesFloor& floor) {
  return floor.game.mapStoreMenuNum == 21;
}

void customerSound(SalesFloor& floor, int effect) {
  // The walk goes on silently while another scene is on show, since only the sound depends on this
  // test.
  if (floorShown(floor)) game::gameEffectSound(floor.game, effect);
}

Draw customerDraw(SalesFloor& floor) {
  platform::Device& device = floor.game.device;
  // The function returned holds a reference to the device, so it must not be used after the game's
  // device is gone.
  return [&device](int n) { return static_cast<int>(std::floor(device.random01() * n)); };
}

bool salesEndShown(SalesFloor& floor) {
  const stage::Clip* button = floor.clip().find("btn_move1");
  // A missing button counts as a day that cannot be closed yet. The walk asks this at the end of
  // both paths to decide whether a customer leaves the slot or waits in it.
  return button && button->currentFrame() == 2;
}

void customerPark(stage::Clip& move) {
  move.setPos(data::customerParkedPos.x, data::customerParkedPos.y);
}

void carriedRestLayout(SalesFloor& floor, int n) {
  for (bool up : {true, false}) {
    stage::Clip& move = customerMove(floor, n, up);
    // The common layout comes first, because the two mannequin packs then get x positions of their
    // own.
    widgets::layCarryHolders(move, false);
    move.child("mc_mannequinpack1").setX(11);
    move.child("mc_mannequinpack2").setX(8);
  }
  customerMove(floor, n, true).child("mc_shoppingbag").setPos(-15, -100);
}

// Looks at the kind in each slot, so people still on the street count too, unlike in
// currentCustomerEntryNum, which rises only at the door.
bool salesStoreCustomerEmpty(const SalesFloor& floor) {
  for (int n = 1; n <= customerSlotMaxNum; ++n)
    if (floor.slot.at(static_cast<std::size_t>(n)).isCustomerMove != 0) return false;
  return true;
}

// The scripts keep bare pointers to the floor and the clock, so both must outlive them. The slot
// number is copied into each script, and the slot's state is read afresh at every pass.
void customerIntervalBind(SalesFloor& floor) {
  for (int n = 1; n <= customerSlotMaxNum; ++n) {
    stage::Clip& clock = customerInterval(floor, n);
    SalesFloor* f = &floor;
    stage::Clip* c = &clock;
    // One pass through frame 3 is one step of the walk, or the start of a stop.
    clock.setFrameScript(3, [f, c, n] {
      const CustomerSlot& s = slotOf(*f, n);
      // A slot freed during a step is noticed here: the step still sends the clock to "move", and
      // the next pass stops it on frame 1.
      if (s.isCustomerMove == 0) return c->gotoAndStop(1);
      switch (s.isCustomerMoveMode) {
        case 1:
          costomerMoveProc(*f, n);
          return c->gotoAndPlay("move");
        case 2:
        case 3:
          // This step may switch the slot to a stop mode. The clock still replays "move" once, and
          // the following pass then takes the branch for modes 4..14.
          costomerStoreMoveProc(*f, n);
          return c->gotoAndPlay("move");
        default:
          // These are the modes stopModeOf gives to known stop codes. Any other value, such as the
          // 0 it gives to an unknown code, leaves the clock standing on frame 1.
          if (s.isCustomerMoveMode >= 4 && s.isCustomerMoveMode <= 14) {
            c->gotoAndPlay("stopmotion");
            return customerStopMode(*f, n);
          }
          return c->gotoAndStop(1);
      }
    });
    // The end of a stop.
    clock.setFrameScript(28, [f, c, n] {
      if (slotOf(*f, n).isCustomerMove == 0) return c->gotoAndStop(1);
      customerStartMode(*f, n);
      customerStartMotionProc(*f, n);
    });
  }
}

void customersOutSet(SalesFloor& floor) {
  orders::salesOrderClothOutSet(floor.game);  // every wish bubble empty and at rest
  for (int n = 1; n <= customerSlotMaxNum; ++n) {
    CustomerSlot& s = slotOf(floor, n);
    customerInterval(floor, n).gotoAndStop(1);
    // The hold lists supply the number of pieces to remove, so they must still match what is drawn
    // when this runs.
    widgets::removeCarriedGoods(floor.storeclip(), n, static_cast<int>(s.customerClothHoldArray.size()),
                                static_cast<int>(s.customerSundryHoldArray.size()));
    for (bool up : {true, false}) {
      stage::Clip& move = customerMove(floor, n, up);
      customerPark(move);
      move.setVisible(true);
      for (const char* mark : {"mc_shoppingbag", "mc_mannequinpack1", "mc_mannequinpack2", "mc_pack"})
        move.child(mark).gotoAndStop(1);
      move.child("mc_pack").child("txt_num").setText("");
      move.child("mc_customerload").clearChildren();
    }
    s.isCustomerMoveMode = s.isCustomerMovePrevMode = s.isCustomerMoveCount = 0;
    // Kind 0 marks the slot as free, and an order type of 0 means no wish, as opposed to the 99
    // that marks a served one.
    s.isCustomerMove = s.customerOrderClothTyp = s.customerOrderClothNo = 0;
  }
}

// Only marks go back here; the figure inside mc_customerload and the positions stay, which is why
// customerEndProc also calls figuresOff and carriedRestLayout.
void customerMarksClear(SalesFloor& floor, int n) {
  for (bool up : {true, false}) {
    stage::Clip& move = customerMove(floor, n, up);
    for (const char* mark : carryMarks) move.child(mark).gotoAndStop(1);
    move.child("mc_pack").child("txt_num").setText("");
  }
}

void customerFieldsBind(game::Fields& f, SalesFloor& floor) {
  BOUTIQUE_BIND_FIELDS(f, floor, currentCustomerEntryNum, customerArray, customerDuplicateArray);
  for (int n = 1; n <= customerSlotMaxNum; ++n) {
    CustomerSlot& s = slotOf(floor, n);
    // The slot number ends each field name, so the kind in slot 3 is bound as "isCustomerMove3".
    const std::string k = std::to_string(n);
    f.bind("isCustomerMove" + k, s.isCustomerMove);
    f.bind("isCustomerMoveMode" + k, s.isCustomerMoveMode);
    f.bind("isCustomerMoveCount" + k, s.isCustomerMoveCount);
    f.bind("customerOrderClothTyp" + k, s.customerOrderClothTyp);
    f.bind("customerOrderClothNo" + k, s.customerOrderClothNo);
    f.bind("customerClothHoldArray" + k, s.customerClothHoldArray);
    f.bind("customerSundryHoldArray" + k, s.customerSundryHoldArray);
  }
}

}  // namespace salesfloor
