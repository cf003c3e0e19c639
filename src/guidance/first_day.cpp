// The first business day's walkthrough (tutorial 2): from the map through the preparation, the sales floor
// and the atelier to the first piece made and moved to the floor, page by page.
#include "guidance/first_day.h"

#include "atelier/atelier.h"
#include "atelier/desk.h"
#include "atelier/production.h"
#include "atelier/racks.h"
#include "day/day_scenes.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/shell.h"
#include "guidance/screen_action.h"
#include "rules/materials.h"
#include "stage/clip.h"
#include "widgets/day_scene.h"

namespace guidance {

namespace {

using game::mainclip;

void openReady(mainclip& g) {
  game::messageMCOpen(g, "gameready");
}

// Every material filled to the box for nothing, and the dialog's counts with them.
void fillMaterials(mainclip& g) {
  rules::materialAllPlusProc(g);
  if (game::messageMCShows(g, "gameready") && g.materialNumSet5) g.materialNumSet5(g);
}

// The day's scenes come up without the preparation's own confirm; on the floor, the atelier and the first
// warehouse the menus that the first day does not need stay hidden until it ends.
void mountDay(mainclip& g) {
  game::messageMCClose(g);
  if (g.menuMC[1]) g.menuMC[1]->leave(g);
  day::salesMenuMCOpen(g);
  for (int scene = 21; scene <= 23; ++scene)
    if (widgets::DayScene* s = widgets::dayScene(g, scene))
      for (int menu : {3, 6, 7, 8, 17})
        s->clip().child("mc_menuclip" + std::to_string(menu)).setVisible(false);
}

// The desk's make button (its name is shared with a line step's work tick).
void makeDesign(atelier::Atelier& a) {
  atelier::clothMakeProc(a);
}

void showAtelier(mainclip& g) {
  day::salesMenuMCMove(g, 22);
}

constexpr const char* desk = "menuMC22.mc_atelierclip.mc_clothdesk";
constexpr const char* board = "menuMC22.mc_atelierclip.mc_workboard";
constexpr const char* rack = "menuMC22.mc_atelierclip.mc_clothrack1";
constexpr const char* popup = "menuMC22.mc_clothrackclip";
// The desk's pages leave its head in sight, and the designs, or the design chosen, of which a page speaks.
#define DESK TUTORIAL_DESK
constexpr const char* deskHead = TUTORIAL_DESK_HEAD;
constexpr const char* deskDesigns = TUTORIAL_DESK_HEAD "|" TUTORIAL_DESK_DESIGNS;
constexpr const char* deskChosen = TUTORIAL_DESK_HEAD "|" DESK ".mc_dpbg1";

// The preparation's title and every material row, each on its own, which page 11 says are filled, and the
// dialog's buttons below them: the words stand beside the rows, over the dialog's right column.
#define READY_ROW(k) "|messageMC.mc_materialrow5_" #k
constexpr const char* readyMaterials =
    "messageMC.mc_textclip5_1" READY_ROW(1) READY_ROW(2) READY_ROW(3) READY_ROW(4) READY_ROW(5) READY_ROW(6)
        READY_ROW(7) READY_ROW(8) READY_ROW(9) READY_ROW(10) READY_ROW(11) READY_ROW(12) READY_ROW(13)
            READY_ROW(14) "|messageMC.btn_mboxupgrade5|messageMC.btn_no5|messageMC.btn_yes5";
#undef READY_ROW

constexpr PageStep firstDay[] = {
    {.page = 1, .highlight = 1},
    {.page = 2, .highlight = 2},
    {.page = 3, .highlight = 3, .spot = "menuMC1.mc_mapclip.mc_area2"},
    {.page = 4, .highlight = 4, .spot = "mc_topui.txt_level|mc_topui.mc_expclip"},
    {.page = 5, .highlight = 5, .spot = "mc_topui.txt_brooch|mc_topui.txt_gold"},
    {.page = 6, .highlight = 5, .spot = "mc_topui.txt_brooch|mc_topui.txt_gold"},
    {.page = 7, .pointer = Point::Upright, .at = "menuMC1.mc_menuclip21"},
    {.page = 8,
     .highlight = 6,
     .spot = "messageMC.mc_materialrow5_1|messageMC.mc_materialrow5_14",
     .text = Text::Keep,
     .face = Face::Hidden,
     .action = openReady},
    {.page = 9, .highlight = 6, .spot = "messageMC.mc_materialrow5_1|messageMC.mc_materialrow5_14"},
    {.page = 10, .highlight = 7, .spot = "messageMC.btn_mallfull5"},
    {.page = 11,
     .highlight = 7,
     .spot = "messageMC.btn_mallfull5",
     .keep = readyMaterials,
     .action = fillMaterials},
    {.page = 12, .pointer = Point::Upright, .at = "messageMC.btn_yes5", .text = Text::Head},
    {.page = 13, .text = Text::Down, .action = mountDay},
    {.page = 14, .highlight = 8, .spot = "menuMC21.mc_salestimer"},
    {.page = 19, .highlight = 44, .text = Text::Top},
    {.page = 20, .highlight = 44, .text = Text::Top},
    {.page = 21, .highlight = 44, .text = Text::Top},
    {.page = 22, .highlight = 8, .spot = "menuMC21.btn_move3", .text = Text::Raised},
    {.page = 23, .pointer = Point::Upright, .at = "menuMC21.btn_move3"},
    {.page = 24, .text = Text::Down, .action = showAtelier},
    {.page = 27, .pointer = Point::Upright, .at = desk},
    {.page = 28,
     .pointer = Point::Upright,
     .at = DESK ".btn_blank1",
     .keep = deskDesigns,
     .action = onAtelier<atelier::clothdeskMoveStart, 2>},
    {.page = 29,
     .pointer = Point::Upright,
     .at = DESK ".btn_make",
     .keep = deskChosen,
     .text = Text::Raised,
     .action = onAtelier<atelier::mcClothdeskclipBtnBlankProc, 1>},
    {.page = 30,
     .pointer = Point::Upright,
     .at = DESK ".btn_x",
     .keep = deskHead,
     .text = Text::Down,
     .action = onAtelier<makeDesign>},
    {.page = 31, .highlight = 9, .spot = board, .action = onAtelier<atelier::clothdeskMoveStart, 1>},
    {.page = 32, .highlight = 9, .spot = board, .pointer = Point::Upright, .at = board},
    {.page = 33, .hold = Hold::Hold, .action = onAtelier<atelier::workboardProc>},
    {.page = 35, .highlight = 8, .spot = "menuMC22.mc_shopitem2|menuMC22.mc_shopitem3"},
    {.page = 36, .highlight = 8, .spot = "menuMC22.mc_shopitem2|menuMC22.mc_shopitem3"},
    {.page = 37, .highlight = 9, .spot = rack},
    {.page = 38, .highlight = 9, .spot = rack},
    {.page = 39, .pointer = Point::Upright, .at = rack},
    {.page = 40, .highlight = 9, .spot = popup, .action = onAtelier<atelier::clothrackMoveStart, 2, 1, 1>},
    {.page = 41, .highlight = 9, .spot = "menuMC22.mc_clothrackclip.mc_rackclothmoveclip", .keep = popup},
    {.page = 42, .highlight = 8, .spot = "menuMC22.mc_clothrackclip.mc_rackselectclip", .keep = popup},
    {.page = 43,
     .highlight = 10,
     .spot = "menuMC22.mc_clothrackclip.btn_blank1",
     .pointer = Point::NoTarget,
     .at = "menuMC22.mc_clothrackclip.btn_blank1",
     .keep = popup,
     .text = Text::Top,
     .hold = Hold::HoldWait},
    {.page = 45,
     .pointer = Point::Upright,
     .at = "menuMC22.mc_clothrackclip.btn_x",
     .keep = popup,
     .text = Text::Down},
    {.page = 46, .action = onAtelier<atelier::clothrackMoveStart, 1, 0, 0>},
    {.page = 47, .highlight = 8, .spot = "menuMC22.btn_move4", .text = Text::Raised},
    {.page = 48, .text = Text::Raised},
    {.page = 49, .text = Text::Down},
    {.page = 51, .highlight = 11, .face = Face::Shown},
};
#undef DESK

}  // namespace

std::span<const PageStep> firstDaySteps() {
  return firstDay;
}

}  // namespace guidance
