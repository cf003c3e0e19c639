// Tutorial 14, at the first visit to another boutique: the room as its owner dressed it (a page that only
// talks), the owner's card, the bubbles over the racks, the day's limit on them and the next visit. It only
// lights and points.
#include "guidance/screen_steps.h"

namespace guidance {

namespace {

constexpr int spotlight = 8;

constexpr PageStep visitPages[] = {
    {.page = 1,
     .highlight = spotlight,
     .spot = "menuMC11.txt_shopname|menuMC11.txt_level",
     .text = Text::Down},
    {.page = 2,
     .highlight = spotlight,
     .spot = "menuMC11.mc_storeclip.mc_clothrack1|menuMC11.mc_storeclip.mc_clothrack2",
     .text = Text::Top},
    {.page = 3,
     .highlight = spotlight,
     .spot = "menuMC11.mc_textclip3|menuMC11.txt_receivecount",
     .text = Text::Down},
    {.page = 4,
     .highlight = spotlight,
     .spot = "menuMC11.btn_move3",
     .pointer = Point::NoTarget,
     .at = "menuMC11.btn_move3",
     .text = Text::Raised},
};

}  // namespace

std::span<const PageStep> visitTutorialSteps() {
  return visitPages;
}

}  // namespace guidance
