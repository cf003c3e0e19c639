// Tutorial 9, on the overseas board's first view; 10, at its first cool-down; 34, on the express board's
// first view. The two boards' first tutorials walk the same way over their own screen: the five orders,
// what a unit pays, the racks below, the drag onto an order, the fill with brooches and the reward of a
// full board; the last page, on the plane (truck) that brings new orders, only talks. They only light and
// point; nothing changes below. Their words stand on the band over the top bar: the orders, the racks and
// the slots fill the screen below it, and a box anywhere on them would cut some.
#include "guidance/screen_steps.h"

namespace guidance {

namespace {

constexpr int spotlight = 8;

// A page of a board's tutorial that lights S, its words on the band.
constexpr PageStep lit(int page, const char* spot) {
  return {.page = page, .highlight = spotlight, .spot = spot, .text = Text::Head};
}

// The steps of a board's first tutorial on menu M (7 or 17).
#define DELIVERY_BOARD_STEPS(M)                                                                             \
  {                                                                                                         \
    {.page = 0, .text = Text::Head}, lit(1, "menuMC" #M ".mc_deliveryview1|menuMC" #M ".mc_deliveryview5"), \
        lit(2, "menuMC" #M ".mc_deliveryview1.txt_rewardgold|menuMC" #M ".mc_deliveryview1.txt_rewardexp"), \
        lit(3, "menuMC" #M ".mc_menu1|menuMC" #M ".mc_menu12"),                                             \
        {.page = 4,                                                                                         \
         .highlight = spotlight,                                                                            \
         .spot = "menuMC" #M ".mc_menuclip.btn_blank1",                                                     \
         .pointer = Point::NoTarget,                                                                        \
         .at = "menuMC" #M ".mc_menuclip.btn_blank1",                                                       \
         .text = Text::Head},                                                                               \
        lit(5, "menuMC" #M ".mc_deliveryview1"), lit(6, "menuMC" #M ".mc_allclearrewardclip"),              \
        {.page = 7, .text = Text::Head},                                                                    \
  }

constexpr PageStep overseasBoard[] = DELIVERY_BOARD_STEPS(7);
constexpr PageStep expressBoard[] = DELIVERY_BOARD_STEPS(17);
#undef DELIVERY_BOARD_STEPS

// The cool-down: the panel, the time left, and the skip that calls the plane back for brooches.
constexpr PageStep coolDown[] = {
    lit(0, "menuMC7.mc_timerclip"),
    lit(1, "menuMC7.mc_timerclip.txt_time"),
    {.page = 2,
     .highlight = spotlight,
     .spot = "menuMC7.mc_timerclip.btn_gostraight",
     .pointer = Point::NoTarget,
     .at = "menuMC7.mc_timerclip.btn_gostraight",
     .text = Text::Head},
};

}  // namespace

std::span<const PageStep> deliveryTutorialSteps(int n) {
  switch (n) {
    case 9:
      return overseasBoard;
    case 10:
      return coolDown;
    case 34:
      return expressBoard;
    default:
      return {};
  }
}

}  // namespace guidance
