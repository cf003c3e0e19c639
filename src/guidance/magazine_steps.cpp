// Tutorial 28 over the fashion magazine: the open page, the list beside it, an entry's mark and price, the
// list again for the buy and the finds, the page that a full set completes, and the volume covers.
#include "guidance/screen_steps.h"

namespace guidance {

namespace {

constexpr int spotlight = 8;
constexpr const char* page = "menuMC14.mc_fashionmagazineclip";
constexpr const char* list = "menuMC14.mc_itemmask";

constexpr PageStep steps[] = {
    {.page = 0, .highlight = spotlight, .spot = page, .text = Text::Raised},
    {.page = 1, .highlight = spotlight, .spot = list, .text = Text::Head},
    {.page = 2,
     .highlight = spotlight,
     .spot = "menuMC14.mc_itemclip1.mc_itembuyclip1|menuMC14.mc_itemclip1.mc_itembuyclip2",
     .text = Text::Raised},
    {.page = 3, .highlight = spotlight, .spot = list, .text = Text::Head},
    {.page = 4, .highlight = spotlight, .spot = page, .text = Text::Raised},
    {.page = 5, .highlight = spotlight, .spot = "menuMC14.mc_dpmenuclip", .text = Text::Head},
};

}  // namespace

std::span<const PageStep> magazineTutorialSteps() {
  return steps;
}

}  // namespace guidance
