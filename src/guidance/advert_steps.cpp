// Tutorial 19 over the advert dialog: the text, the running times with their prices, and where the advert
// runs. It only lights; nothing changes below.
#include "guidance/screen_steps.h"

namespace guidance {

namespace {

constexpr int spotlight = 8;

constexpr PageStep advert[] = {
    {.page = 0, .highlight = spotlight, .spot = "messageMC.txt_advertext4", .text = Text::Down},
    {.page = 1,
     .highlight = spotlight,
     .spot = "messageMC.txt_advertext4|messageMC.btn_blank4_3",
     .text = Text::Down},
    {.page = 2, .text = Text::Top},
    {.page = 3, .pointer = Point::NoTarget, .at = "messageMC.btn_yes4", .text = Text::Top},
};

}  // namespace

std::span<const PageStep> advertTutorialSteps() {
  return advert;
}

}  // namespace guidance
