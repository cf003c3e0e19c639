// Tutorial 19 over the advert dialog: the text, the running times with their prices, and where the advert
// runs, and last the line to write again. It only lights; nothing changes below.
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
    // "Leave a charming little line": the words go down below the rows and light the line to write in, the
    // dialog's title whole above it.
    {.page = 3,
     .highlight = spotlight,
     .spot = "messageMC.txt_advertext4",
     .keep = "messageMC.mc_textclip4_1",
     .text = Text::Down},
};

}  // namespace

std::span<const PageStep> advertTutorialSteps() {
  return advert;
}

}  // namespace guidance
