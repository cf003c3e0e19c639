// Tutorial 25, on the first visit of a warehouse during a day: the racks, the rack panel that sends a piece
// to the floor, the truck and its order, the panel's switch that loads the truck instead, and the tabs.
#include "guidance/screen_action.h"
#include "guidance/screen_steps.h"
#include "warehouse/panel.h"
#include "warehouse/warehouse.h"

namespace guidance {

namespace {

constexpr int spotlight = 9, panelSpot = 10, truckSpot = 32, switchSpot = 33, tabsSpot = 18;

template <int Direction>
constexpr auto rackPanel =
    onScreen<warehouse::Warehouse, 23, warehouse::clothrackMoveStart, Direction, warehouse::panelCloth, 1>;

constexpr const char* rack = "menuMC23.mc_warehouseclip.mc_clothrack1.btn_blank";
constexpr const char* closePanel = "menuMC23.mc_clothrackclip.btn_x";

constexpr PageStep warehouseSteps[] = {
    {.page = 3,
     .highlight = spotlight,
     .spot = "menuMC23.mc_warehouseclip.mc_clothrack1|menuMC23.mc_warehouseclip.mc_clothrack2",
     .text = Text::Raised},
    {.page = 4, .pointer = Point::Upright, .at = rack, .text = Text::Raised},
    {.page = 5,
     .highlight = panelSpot,
     .spot = "menuMC23.mc_clothrackclip.mc_slots",
     .text = Text::Top,
     .action = rackPanel<2>},
    {.page = 6, .highlight = panelSpot, .spot = "menuMC23.mc_clothrackclip.mc_rackselectclip"},
    {.page = 7, .pointer = Point::Upright, .at = closePanel, .text = Text::Raised},
    {.page = 8,
     .highlight = truckSpot,
     .spot = "menuMC23.mc_warehouseclip.mc_truckclip",
     .action = rackPanel<1>},
    {.page = 9, .highlight = truckSpot, .spot = "menuMC23.mc_warehouseclip.mc_truckclip.mc_deliveryviewclip"},
    {.page = 10,
     .highlight = truckSpot,
     .spot = "menuMC23.mc_warehouseclip.mc_truckclip.mc_deliveryviewclip"},
    {.page = 11, .text = Text::Raised},
    {.page = 12, .pointer = Point::Upright, .at = rack},
    {.page = 13,
     .highlight = switchSpot,
     .spot = "menuMC23.mc_clothrackclip.mc_rackclothmoveclip",
     .text = Text::Top,
     .action = rackPanel<2>},
    {.page = 14, .pointer = Point::Upright, .at = closePanel, .text = Text::Raised},
    {.page = 15, .action = rackPanel<1>},
    {.page = 16, .highlight = tabsSpot, .spot = "menuMC23.btn_move1|menuMC23.btn_move5"},
};

}  // namespace

std::span<const PageStep> warehouseTutorialSteps() {
  return warehouseSteps;
}

}  // namespace guidance
