// Tutorial 6, on the decoration screen's first visit: the kinds, the command on the floor and the wall,
// the racks and the atelier, page by page. The pages whose words stand at the top speak from the band over
// the top bar, so that the screen's title ribbon and close button stay whole below them.
#include "guidance/screen_action.h"
#include "guidance/screen_steps.h"
#include "manage/deco_screen.h"

namespace guidance {

namespace {

using manage::DecorationScreen;

template <auto Op, auto... Args>
constexpr auto onDeco = onScreen<DecorationScreen, 3, Op, Args...>;

// The second design of the kind shown, with its command clip standing on the preview.
void commandOfSecond(DecorationScreen& s) {
  s.decoInfoViewProc(2);
  s.floorWallpaperCommandView(s.categoryItemNum);
}
// Both commands put back, the menus and fixtures shown again.
void commandsBack(DecorationScreen& s) {
  s.decoVisibleTrue();
  s.commandclipBack(1);
  s.commandclipBack(2);
}
void previewSecond(DecorationScreen& s) {
  s.decoInfoViewProc(2);
  s.decoImageViewProc(2);
}

constexpr int spotlight = 14, saveButton = 15;
constexpr const char* panel = "menuMC3.mc_uimenuclip";
constexpr const char* floorKind = "menuMC3.mc_uimenuclip.mc_menu1_1";
constexpr const char* secondSlot = "menuMC3.mc_uimenuclip.mc_decomenuclip1.btn_blank2";
#define FLOOR_COMMAND "menuMC3.mc_viewclip1.mc_commandclip1"
#define WALL_COMMAND "menuMC3.mc_viewclip1.mc_commandclip2"
constexpr const char* itemShown = "menuMC3.mc_uimenuclip.txt_name|menuMC3.mc_uimenuclip.btn_decoitembuy";

constexpr PageStep steps[] = {
    {.page = 0, .text = Text::Head},
    {.page = 1, .highlight = spotlight, .spot = panel, .text = Text::Head},
    {.page = 2, .highlight = spotlight, .spot = floorKind, .text = Text::Head},
    {.page = 3, .pointer = Point::Upright, .at = secondSlot, .text = Text::Head},
    {.page = 4,
     .highlight = spotlight,
     .spot = FLOOR_COMMAND,
     .text = Text::Down,
     .action = onDeco<commandOfSecond>},
    {.page = 5, .highlight = spotlight, .spot = FLOOR_COMMAND ".btn_all"},
    {.page = 6, .highlight = spotlight, .spot = FLOOR_COMMAND ".btn_oneplus"},
    {.page = 7, .highlight = spotlight, .spot = FLOOR_COMMAND ".btn_one"},
    {.page = 8, .highlight = spotlight, .spot = FLOOR_COMMAND ".btn_move"},
    {.page = 9, .highlight = spotlight, .spot = FLOOR_COMMAND ".btn_x"},
    {.page = 10, .pointer = Point::Upright, .at = FLOOR_COMMAND ".btn_x"},
    {.page = 11,
     .pointer = Point::Upright,
     .at = "menuMC3.mc_uimenuclip.mc_menu1_2",
     .text = Text::Head,
     .action = onDeco<commandsBack>},
    {.page = 12,
     .pointer = Point::Upright,
     .at = secondSlot,
     .action = onDeco<&DecorationScreen::subMenuSet, 2>},
    {.page = 13,
     .highlight = spotlight,
     .spot = WALL_COMMAND,
     .text = Text::Down,
     .action = onDeco<commandOfSecond>},
    {.page = 14, .highlight = spotlight, .spot = WALL_COMMAND ".btn_all"},
    {.page = 15, .highlight = spotlight, .spot = WALL_COMMAND ".btn_oneplus"},
    {.page = 16, .highlight = spotlight, .spot = WALL_COMMAND ".btn_one"},
    {.page = 17, .highlight = spotlight, .spot = WALL_COMMAND ".btn_move"},
    {.page = 18, .highlight = spotlight, .spot = WALL_COMMAND ".btn_x"},
    {.page = 19, .pointer = Point::Upright, .at = WALL_COMMAND ".btn_x"},
    {.page = 20,
     .pointer = Point::Upright,
     .at = "menuMC3.mc_uimenuclip.mc_menu1_3",
     .text = Text::Head,
     .action = onDeco<commandsBack>},
    {.page = 21,
     .pointer = Point::Upright,
     .at = secondSlot,
     .action = onDeco<&DecorationScreen::subMenuSet, 3>},
    {.page = 22,
     .highlight = spotlight,
     .spot = itemShown,
     .text = Text::Head,
     .action = onDeco<previewSecond>},
    // The save button shows only for a design the player holds: a picture of it stands for it here.
    {.page = 23, .highlight = saveButton, .text = Text::Head},
    {.page = 24, .text = Text::Head},
    {.page = 25, .pointer = Point::Upright, .at = "menuMC3.mc_menu2", .text = Text::Head},
    {.page = 26,
     .highlight = spotlight,
     .spot = "menuMC3.mc_uimenuclip.mc_menu2_1|menuMC3.mc_uimenuclip.mc_menu2_4",
     .text = Text::Head,
     .action = onDeco<&DecorationScreen::categoryMenuSet, 2>},
    {.page = 27, .highlight = spotlight, .spot = "menuMC3.mc_viewclip2", .text = Text::Head},
    {.page = 28, .text = Text::Head},
};

#undef FLOOR_COMMAND
#undef WALL_COMMAND

}  // namespace

std::span<const PageStep> decoTutorialSteps() {
  return steps;
}

}  // namespace guidance
