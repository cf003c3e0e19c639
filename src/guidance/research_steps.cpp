// Tutorial 8, on research's first visit, page by page: the list and its needs, the two boxes with their
// inputs, the costume received, and the tabs that open with the level. It changes nothing on the screen.
#include "guidance/screen_steps.h"

namespace guidance {

namespace {

constexpr int spotlight = 8;

// The list, the costume with its name and the two boxes fill the screen below the tabs: the words speak from
// the band over the top bar, where a box would cut some of them; on the tabs' page the band's Next would
// stand on the lit tabs, and the words go down again.
constexpr PageStep researchPages[] = {
    {.page = 0, .highlight = spotlight, .spot = "menuMC6.mc_menuclip", .text = Text::Head},
    {.page = 1, .highlight = spotlight, .spot = "menuMC6.mc_dpbg1"},
    {.page = 2, .highlight = spotlight, .spot = "menuMC6.mc_needpassion|menuMC6.mc_needpluck"},
    {.page = 3, .highlight = spotlight, .spot = "menuMC6.mc_cloth"},
    {.page = 4, .highlight = spotlight, .spot = "menuMC6.mc_menu2|menuMC6.mc_menu8", .text = Text::Down},
};

}  // namespace

std::span<const PageStep> researchTutorialSteps() {
  return researchPages;
}

}  // namespace guidance
