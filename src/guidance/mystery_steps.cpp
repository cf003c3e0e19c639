// Tutorial 31, the mystery house's: a practice round that hides one diamond and opens its object.
#include "guidance/screen_action.h"
#include "guidance/screen_steps.h"
#include "sidegames/mystery_screen.h"

namespace guidance {

namespace {

using sidegames::MysteryScreen;

template <auto Op>
constexpr auto onMystery = onScreen<MysteryScreen, sidegames::mysteryMenuNum, Op>;

constexpr int spotlight = 8;
constexpr const char* practiceObject = "menuMC16.mc_board.mc_object30";
// The choice pages speak of the whole panel: the words stand over the top bar, above its title.
constexpr const char* head = "menuMC16.mc_uiclip.mc_textclip1|menuMC16.btn_map";

// The balances that the currency page names: the top bar's and the panel's shop points.
constexpr const char* balances = "mc_topui|menuMC16.mc_uiclip.mc_textclip9|menuMC16.mc_uiclip.txt_shopoint";

// Nothing the player touches here counts: the screen's game is not running.
constexpr PageStep steps[] = {
    // What to pay with: the words stand below the panel's choices, every balance they name in sight.
    {.page = 1,
     .highlight = spotlight,
     .spot = "menuMC16.mc_uiclip.mc_selectview",
     .keep = balances,
     .text = Text::Down},
    {.page = 2,
     .highlight = spotlight,
     .spot = "menuMC16.mc_uiclip.mc_objecttouchoptionclip",
     .keep = head,
     .text = Text::Head},
    {.page = 3, .highlight = -1, .text = Text::Raised},
    // The hand points up at START from below it, clear of the shop points and the touch option above.
    {.page = 5,
     .highlight = -1,
     .pointer = Point::Up,
     .at = "menuMC16.mc_uiclip.mc_start",
     .keep = head,
     .text = Text::Head,
     .hold = Hold::Hold},
    {.page = 6, .text = Text::Raised, .action = onMystery<&MysteryScreen::tutorialPracticeStart>},
    {.page = 8, .pointer = Point::Upright, .at = practiceObject, .text = Text::Raised, .hold = Hold::Hold},
    {.page = 9,
     .pointer = Point::Upright,
     .at = practiceObject,
     .text = Text::Raised,
     .hold = Hold::Hold,
     .action = onMystery<&MysteryScreen::tutorialPracticeBlink>},
    {.page = 10,
     .pointer = Point::None,
     .text = Text::Raised,
     .action = onMystery<&MysteryScreen::tutorialPracticeOpen>},
    {.page = 12, .text = Text::Raised, .action = onMystery<&MysteryScreen::tutorialPracticeEnd>},
};

}  // namespace

std::span<const PageStep> mysteryTutorialSteps() {
  return steps;
}

}  // namespace guidance
