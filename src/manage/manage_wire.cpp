/*
 * Installs the decoration and staff screens in the main object. Menu slots 3 and 4 point at them,
 * the hooks stored in the main object forward to their methods, and their selections are bound by
 * name in the field table. The slots and hooks hold addresses and references rather than copies,
 * so both screens must stay alive as long as the main object may use them.
 */
#include "manage/manage_wire.h"

#include <string>
#include <utility>

#include "game/fields.h"
#include "game/mainclip.h"
#include "manage/deco_screen.h"
#include "manage/manage_dialogs.h"
#include "manage/staff_purchase.h"
#include "manage/staff_screen.h"

namespace manage {

void manageWire(game::mainclip& game, DecorationScreen& deco, StaffScreen& staff) {
  game.menuMC[3] = &deco;
  game.menuMC[4] = &staff;
  // The decoration save's reply refreshes the item shown and moves or closes the command.
  game.decoInfoViewProc = [&deco](game::mainclip&) { deco.decoInfoViewProc(deco.categoryItemNum); };
  // The item is read when the hook runs, not when it is wired, so the command follows the
  // selection of that moment.
  game.floorWallpaperCommandView = [&deco](game::mainclip&) {
    deco.floorWallpaperCommandView(deco.categoryItemNum);
  };
  game.commandclipBack = [&deco](game::mainclip&, int sub) { deco.commandclipBack(sub); };
  // The top bar's plus buttons put the command back before they leave for the shop.
  game.decoPreviewBack = [&deco](game::mainclip&) { deco.commandclipBack(deco.categorySubMenuNum); };
  // A line bought: the staff save's reply draws the atelier's line-up again.
  game.staffInfoSet = [&staff](game::mainclip&, int place) { staff.staffInfoSet(place); };
  // This needs no captured screen: staffEmployEnd looks the screen up through the main object and
  // copes with finding none.
  game.staffEmployEndProc = staffEmployEnd;
  addManageDialogs(game);

  // The field table must already exist when the wiring runs, as it is dereferenced without a test.
  game::Fields& f = *game.fields;
  BOUTIQUE_BIND_FIELDS(f, game, decoItemTyp, decoItemNum, decoItemName, decoItemExp, decoItemUnlockLevel,
                       decoItemPriceTyp, decoItemPrice, decoItemFloorWallpaperAllBuyNo,
                       decoItemFloorWallpaperAllPrice, decoItemFloorPosNum, decoItemWallpaperPosNum,
                       decoItemApplyNum, staffEmployNum, staffEmployName, staffEmployExp,
                       staffEmployUnlockLevel, staffEmployPriceTyp, staffEmployPrice, staffLineNum,
                       storyEventDiscountTypNum7, storyEventDiscountTypNum7_1, storyEventDiscountTypNum8);
  // The screens' own fields, for scripts: "menuMC3.categoryMenuNum", "menuMC4.currentStaffNum2_23".
  for (auto [name, v] : {std::pair{"categoryMenuNum", &deco.categoryMenuNum},
                         {"categorySubMenuNum", &deco.categorySubMenuNum},
                         {"categoryItemNum", &deco.categoryItemNum},
                         {"decoModeNum", &deco.decoModeNum},
                         {"floorInstallMode", &deco.floorInstallMode},
                         {"wallpaperInstallMode", &deco.wallpaperInstallMode},
                         {"currentFloorPosNum", &deco.currentFloorPosNum},
                         {"currentWallpaperPosNum", &deco.currentWallpaperPosNum}})
    f.bind(std::string("menuMC3.") + name, *v);
  // These four are members of their own, while the numbers from 3 up sit in an array.
  f.bind("menuMC3.currentDecoNum1_1", deco.currentDecoNum1_1);
  f.bind("menuMC3.currentDecoNum1_2", deco.currentDecoNum1_2);
  f.bind("menuMC3.prevDecoNum1_1", deco.prevDecoNum1_1);
  f.bind("menuMC3.prevDecoNum1_2", deco.prevDecoNum1_2);
  // The array index equals the number in the name, so currentDecoNum1[3] answers to
  // "menuMC3.currentDecoNum1_3".
  for (int k = 3; k <= 6; ++k)
    f.bind("menuMC3.currentDecoNum1_" + std::to_string(k), deco.currentDecoNum1[static_cast<std::size_t>(k)]);
  for (int k = 1; k <= 4; ++k)
    f.bind("menuMC3.currentDecoNum2_" + std::to_string(k), deco.currentDecoNum2[static_cast<std::size_t>(k)]);
  // Both screens use these three names; the menu prefix keeps them apart in the one table.
  for (auto [name, v] : {std::pair{"categoryMenuNum", &staff.categoryMenuNum},
                         {"categorySubMenuNum", &staff.categorySubMenuNum},
                         {"categoryItemNum", &staff.categoryItemNum}})
    f.bind(std::string("menuMC4.") + name, *v);
  for (int k = 1; k <= 5; ++k)
    f.bind("menuMC4.currentStaffNum1_" + std::to_string(k),
           staff.currentStaffNum1[static_cast<std::size_t>(k)]);
  for (int line = 1; line <= 3; ++line)
    for (int kind = 1; kind <= 3; ++kind)
      f.bind("menuMC4.currentStaffNum2_" + std::to_string(kind) + std::to_string(line),
             staff.currentStaffNum2[static_cast<std::size_t>(atelierSeatIndex(kind, line))]);
  // Kinds 4 and 5 have one seat each whatever the line, so their names carry no line digit.
  f.bind("menuMC4.currentStaffNum2_4", staff.currentStaffNum2[9]);
  f.bind("menuMC4.currentStaffNum2_5", staff.currentStaffNum2[10]);
}

}  // namespace manage
