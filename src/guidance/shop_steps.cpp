// Tutorial 7, on the shop's first visit: its tabs and the costume draw, page by page. A page that asks
// for a tab points at it, and the next page shows that tab for the player.
#include "guidance/screen_action.h"
#include "guidance/screen_steps.h"
#include "shop/shop_screen.h"

namespace guidance {

namespace {

using shop::ShopScreen;

template <auto Op, auto... Args>
constexpr auto onShop = onScreen<ShopScreen, 5, Op, Args...>;

constexpr int spotlight = 14;
constexpr const char* currencyTabs = "menuMC5.mc_menu2|menuMC5.mc_menu4";
constexpr const char* listAndPanel = "menuMC5.mc_menubg|menuMC5.mc_iteminfoclip";
constexpr const char* draw = "menuMC5.mc_drawtext";
// The draw's board: its target (ribbon to name), its change button and its cards (the top row, which the
// page's text leaves in sight).
#define BOARD "menuMC5.mc_clothdrawclip"
constexpr const char* drawTarget = BOARD ".mc_textclip1|" BOARD ".txt_name";
constexpr const char* drawChange = BOARD ".btn_clothchangeearn";
constexpr const char* drawCards = BOARD ".mc_clothselectclip1|" BOARD ".mc_clothselectclip3";
#undef BOARD

constexpr PageStep steps[] = {
    {.page = 0, .text = Text::Down},
    {.page = 1, .highlight = spotlight, .spot = "menuMC5.mc_iteminfoclip.mc_pricetyp", .text = Text::Down},
    {.page = 2, .highlight = spotlight, .spot = currencyTabs, .text = Text::Down},
    {.page = 3, .pointer = Point::Upright, .at = "menuMC5.mc_menu5", .text = Text::Down},
    {.page = 4,
     .highlight = spotlight,
     .spot = listAndPanel,
     .text = Text::Down,
     .action = onShop<&ShopScreen::shopMenuSet, 5>},
    {.page = 5, .pointer = Point::Upright, .at = "menuMC5.mc_menu6", .text = Text::Down},
    {.page = 6,
     .highlight = spotlight,
     .spot = "menuMC5.mc_menubg",
     .text = Text::Down,
     .action = onShop<&ShopScreen::shopMenuSet, 6>},
    {.page = 7, .pointer = Point::Upright, .at = "menuMC5.mc_menu8", .text = Text::Down},
    {.page = 8,
     .highlight = spotlight,
     .spot = listAndPanel,
     .text = Text::Down,
     .action = onShop<&ShopScreen::shopMenuSet, 8>},
    {.page = 9, .pointer = Point::Upright, .at = "menuMC5.mc_menu7", .text = Text::Down},
    {.page = 10,
     .highlight = spotlight,
     .spot = draw,
     .text = Text::Down,
     .action = onShop<&ShopScreen::shopMenuSet, 7>},
    {.page = 11, .highlight = spotlight, .spot = drawTarget, .text = Text::Down},
    // The hand over the change button leaves no room at the foot, and a raised box would cut the target's
    // costume and the cards: the words speak from the band over the top bar.
    {.page = 12,
     .highlight = spotlight,
     .spot = drawChange,
     .pointer = Point::NoTarget,
     .at = drawChange,
     .text = Text::Head},
    {.page = 13, .highlight = spotlight, .spot = drawCards, .text = Text::Down},
    {.page = 14, .text = Text::Down},
};

}  // namespace

std::span<const PageStep> shopTutorialSteps() {
  return steps;
}

}  // namespace guidance
