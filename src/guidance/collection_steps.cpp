// Tutorial 11, on the collection's first visit, page by page: the set on view and the tabs, then the local
// costumes and the theme costumes, which the tutorial shows itself, and the reward of a complete set. The
// tabs it shows do not make the set strip drag; the player's own press on a tab does. The pages that light
// the screen's foot speak from the band over the top bar, since a box at the top would cut the tabs.
#include "album/collection_screen.h"
#include "guidance/screen_action.h"
#include "guidance/screen_steps.h"

namespace guidance {

namespace {

using album::CollectionScreen;

template <auto Op, auto... Args>
constexpr auto onCollection = onScreen<CollectionScreen, 9, Op, Args...>;

constexpr int spotlight = 8;
// The set display's first two rows, under its heading.
constexpr const char* setRows = "menuMC9.mc_textclip2|menuMC9.mc_collectiondpclip.btn_blank10";
constexpr const char* tabs = "menuMC9.mc_menu1|menuMC9.mc_menu8";
constexpr const char* localSets = "menuMC9.mc_menuclip.btn_blank1|menuMC9.mc_menuclip.btn_blank12";
// The panel's set effect, which a complete theme or period set brings.
constexpr const char* setEffect = "menuMC9.mc_clothviewclip.mc_textclip3|menuMC9.mc_clothviewclip.txt_effect";

constexpr PageStep steps[] = {
    {.page = 0, .highlight = spotlight, .spot = setRows, .text = Text::Down},
    {.page = 1, .highlight = spotlight, .spot = tabs, .text = Text::Down},
    {.page = 2, .pointer = Point::Upright, .at = "menuMC9.mc_menu2", .text = Text::Down},
    {.page = 3,
     .highlight = spotlight,
     .spot = localSets,
     .text = Text::Head,
     .action = onCollection<&CollectionScreen::collectionMenuSet, 2>},
    {.page = 4, .pointer = Point::Upright, .at = "menuMC9.mc_menu4", .text = Text::Down},
    {.page = 5,
     .highlight = spotlight,
     .spot = setRows,
     .text = Text::Down,
     .action = onCollection<&CollectionScreen::collectionMenuSet, 4>},
    {.page = 6, .highlight = spotlight, .spot = setEffect, .text = Text::Head},
};

}  // namespace

std::span<const PageStep> collectionTutorialSteps() {
  return steps;
}

}  // namespace guidance
