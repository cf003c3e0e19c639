// The sales floor (menu 21): the shop view with its racks, mannequins, staff and customers, the bar and
// the day counters. One instance lives for the whole run; each business day sets it up and tears it down.
// Its operations are free functions in this room's files, each taking the floor.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "widgets/day_scene.h"
#include "widgets/panel_slide.h"

namespace stage {
class Clip;
class FrameHook;
}  // namespace stage

namespace widgets {
class CustomerBubbleLayer;
}

namespace salesfloor {

// One customer slot (1..15): its walk, its wish and what it carries. Prices are decimal texts.
struct CustomerSlot {
  int isCustomerMove = 0;  // the customer kind walking in this slot, 0 free
  int isCustomerMoveMode = 0;
  int isCustomerMovePrevMode = 0;
  int isCustomerMoveCount = 0;
  int customerOrderClothTyp = 0;  // the made-to-order wish
  int customerOrderClothNo = 0;
  std::vector<std::string> customerClothHoldArray, customerSundryHoldArray;
  std::vector<std::string> customerClothHoldPriceArray, customerSundryHoldPriceArray;
  std::vector<std::string> customerMannequinClothHoldPriceArray, customerMannequinSundryHoldPriceArray;
};

inline constexpr int customerSlotMaxNum = 15;

class SalesFloor : public widgets::DayScene {
 public:
  explicit SalesFloor(game::mainclip& game);
  ~SalesFloor() override;

  void salesInitSet(game::mainclip& game) override;
  void salesOutSet(game::mainclip& game) override;
  void salesSceneLeave(game::mainclip& game) override;
  // The pause freezes the customers (their clocks and figures); the staff finish what they do.
  void salesPauseSet(game::mainclip& game, int mode) override;

  game::mainclip& game;
  stage::Clip& storeclip();  // mc_storeclip, the shop view

  // The side menu's pick and the five day counters.
  int menuClipNum = 0;
  std::int64_t goldSalesNum = 0, passionSalesNum = 0, luckSalesNum = 0, shoppointSalesNum = 0,
               expSalesNum = 0;
  // The floor staff by post 1..5 (0 an empty post).
  std::array<int, 6> storeStaffNum{};
  int storeStaff3HoldNum = 0;
  // Customers: the buy chance in percent, how many are inside, the day's pool and the slots [1..15].
  int customerClothBuyPer = 30;
  int currentCustomerEntryNum = 0;
  std::vector<std::string> customerArray, customerDuplicateArray;
  std::array<CustomerSlot, customerSlotMaxNum + 1> slot{};
  std::array<std::vector<std::string>, 8> customOrderClothArray;  // [1..4], [6], [7]
  // The racks' move lock (1 free) and the rack pop-up's state.
  int isClothMovingNum = 1;
  int rackClipTypNum = 0, rackClipNo = 0, tempStoreClothRackLenthNum = 0;
  widgets::PanelSlide clothrack{-250, 0.45};  // the pop-up's slide
  int rackSelectNum = 0, clothMoveModeNum = 0, sundryMoveModeNum = 0, clothDragClipDivision = 0;
  widgets::FrozenClips pausedCustomers;  // what the day's pause stopped
  // The view drag's anchor.
  double storeclipXpos = 0, storeclipYpos = 0;

  // The scene itself: its first values and listeners (once a run), the fitting rooms' own pictures
  // [1..28], which the floor only ever moves in and out of its holder, and the side menu's call back.
  std::array<std::shared_ptr<stage::Clip>, 29> ddressroom{};
  // What floats over the customers follows them above the furniture.
  std::unique_ptr<widgets::CustomerBubbleLayer> customerBubbles;
  void mcMenuclipMove(int menu);

 private:
  void firstFrameSet();
  void listenersSet();
};

}  // namespace salesfloor
