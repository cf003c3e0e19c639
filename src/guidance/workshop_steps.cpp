// Tutorials 26 and 27 over the workshop. 26 points at the memory game, lays out three example cards and
// the symbol panel, and says how the game goes; at its end the choice comes back. 27 points at the pairs
// game and shows how that one goes in two pictures; its end shows the map button and the game buttons again.
#include "guidance/screen_action.h"
#include "guidance/screen_steps.h"
#include "sidegames/workshop_screen.h"

namespace guidance {

namespace {

using sidegames::WorkshopScreen;

template <auto Op>
constexpr auto onWorkshop = onScreen<WorkshopScreen, sidegames::workshopMenuNum, Op>;

constexpr int spotlight = 8;
// Pictures of the pairs game: a pair found among the cards, then its clock and its seven levels.
constexpr int matchCards = 42, matchClock = 43;

constexpr PageStep memoryPages[] = {
    {.page = 0, .text = Text::Down},
    {.page = 1,
     .highlight = spotlight,
     .spot = "menuMC13.mc_select1",
     .pointer = Point::Upright,
     .at = "menuMC13.mc_select1",
     .text = Text::Down,
     .hold = Hold::Hold},
    {.page = 2,
     .highlight = spotlight,
     .spot = "menuMC13.mc_viewcardclip",
     .text = Text::Down,
     .action = onWorkshop<&WorkshopScreen::tutorialMemoryViewSet>},
    {.page = 3, .highlight = spotlight, .spot = "menuMC13.mc_selectcardclip", .text = Text::Top},
    {.page = 4, .highlight = -1, .text = Text::Top},
};

constexpr PageStep matchPages[] = {
    {.page = 0,
     .highlight = spotlight,
     .spot = "menuMC13.mc_select2",
     .pointer = Point::Upright,
     .at = "menuMC13.mc_select2",
     .text = Text::Down,
     .hold = Hold::Hold},
    {.page = 1,
     .highlight = matchCards,
     .text = Text::Down,
     .action = onWorkshop<&WorkshopScreen::tutorialChoiceHide>},
    {.page = 2, .highlight = matchCards, .text = Text::Down},
    {.page = 3, .highlight = matchClock, .text = Text::Down},
    {.page = 4, .highlight = matchClock, .text = Text::Down},
};

}  // namespace

std::span<const PageStep> workshopTutorialSteps(int n) {
  if (n == 26) return memoryPages;
  if (n == 27) return matchPages;
  return {};
}

}  // namespace guidance
