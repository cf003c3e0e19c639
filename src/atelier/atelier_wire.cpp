/*
 * Installs the atelier's callbacks on the main object and publishes its state by name for scripts.
 * Calls arrive through the hooks set in atelierWire, which forward to the room's free functions
 * with the atelier they captured. atelierFieldsBind then gives the seats, board queue, desk
 * choices, rack settings and slide flags their script names, along with some day state that lives
 * on the main object. The floor's warehouse hook must already be installed when the wiring runs,
 * because it is wrapped rather than replaced.
 */
#include "atelier/atelier_wire.h"

#include <string>

#include "atelier/atelier.h"
#include "atelier/desk.h"
#include "atelier/production.h"
#include "atelier/shell.h"
#include "game/fields.h"
#include "game/mainclip.h"

namespace atelier {

using game::mainclip;

// Every hook holds the atelier by reference, so the atelier must outlive the hooks. Apart from the
// warehouse hook, they ignore the main object passed in and work through the captured atelier.
void atelierWire(mainclip& g, Atelier& a) {
  g.atelierPointSet = [&a](mainclip&) { pointSet(a); };
  g.atelierShopItemSet = [&a](mainclip&) { atelierShopItemSet(a); };
  g.materialBoxNumSet = [&a](mainclip&) { materialBoxNumSet(a); };
  g.atelierGoldShortageSet = [&a](mainclip&) { atelierGoldShortageSet(a); };
  g.atelierStaffReSet = [&a](mainclip&) { atelierStaffReSet(a); };
  // The shell: a redraw of the room is for a day's room only; the offers follow a warehouse bought over the
  // day, after the floor's.
  g.atelierDecoReSet = [&a](mainclip&) {
    if (a.isSalesAtelierNum == 1) atelierDecoReSet(a);
  };
  g.atelierClothDeskHint = [&a](mainclip&, int mode) { clothDeskHint(a, mode); };
  // The capture copies whatever hook is installed at this moment, before the assignment overwrites
  // it. Wiring twice would wrap the atelier's own hook and run its part twice.
  g.warehouseUnlockViewSet = [&a, floor = g.warehouseUnlockViewSet](mainclip& game, int warehouse) {
    if (floor) floor(game, warehouse);
    if (a.isSalesAtelierNum == 1) warehouseUnlockViewSet(a, warehouse);
  };
  // The mission's OK and the resume start the cheering (4) and manager (5) seats' idle motions.
  g.mcStaffActionProc = [&a](mainclip&, int seat, int mode) { mcStaffActionProc(a, seat, mode); };
  // Without a field table the hooks are still installed and just the script names are skipped.
  if (g.fields) atelierFieldsBind(*g.fields, a);
}

void atelierFieldsBind(game::Fields& f, Atelier& a) {
  f.bind("isSalesAtelierNum", a.isSalesAtelierNum);
  f.bind("atelierMenuClipNum", a.menuClipNum);
  for (int s = 1; s <= atelierStepMaxNum; ++s) {
    for (int l = 1; l <= atelierLineMaxNum; ++l) {
      AtelierSeat& seat = a.seat[static_cast<std::size_t>(s)][static_cast<std::size_t>(l)];
      const std::string k = std::to_string(s) + "_" + std::to_string(l);
      f.bind("atelierStaffNum" + k, seat.atelierStaffNum);
      f.bind("staffIsClothMakeSpeed" + k, seat.staffIsClothMakeSpeed);
      f.bind("atelierStaffVitalNum" + k, seat.atelierStaffVitalNum);
      f.bind("staffIsWorkNum" + k, seat.staffIsWorkNum);
      f.bind("staffIsClothMakeLineCount" + k, seat.staffIsClothMakeLineCount);
      f.bind("staffIsClothTypArray" + k, seat.staffIsClothTypArray);
      f.bind("staffIsClothSubArray" + k, seat.staffIsClothSubArray);
      f.bind("staffIsClothPriceArray" + k, seat.staffIsClothPriceArray);
    }
  }
  // These two seats belong to no line, so their names carry a bare number without the underscore.
  f.bind("atelierStaffNum4", a.atelierStaffNum4);
  f.bind("atelierStaffNum5", a.atelierStaffNum5);
  for (int l = 1; l <= atelierLineMaxNum; ++l)
    f.bind("staffLineOkNum" + std::to_string(l), a.staffLineOkNum[static_cast<std::size_t>(l)]);
  f.bind("clothWorkBoardTypArray", a.clothWorkBoardTypArray);
  f.bind("clothWorkBoardSubNumArray", a.clothWorkBoardSubNumArray);
  f.bind("clothMakingNum", a.clothMakingNum);
  f.bind("sundryMakingNum", a.sundryMakingNum);
  f.bind("itemshortageNum", a.itemshortageNum);
  // Production: the board's whole queue and the Super Potion of the day.
  f.bind("clothWorkBoardDivisionArray", a.clothWorkBoardDivisionArray);
  f.bind("clothWordBoardPriceArray", a.clothWordBoardPriceArray);
  // This one lives on the main object: superPotionUse sets it to 1 and refuses another potion
  // while it is not 0.
  f.bind("salesShopItemUsed3", a.game.salesShopItemUsed[3]);
  f.bind("clothdeskCategoryNum", a.clothdeskCategoryNum);
  f.bind("clothdeskSubMenuNum", a.clothdeskSubMenuNum);
  f.bind("clothNum", a.clothNum);
  f.bind("clothBtnMakeNum", a.clothBtnMakeNum);
  f.bind("mannequinClothNum", a.mannequinClothNum);
  f.bind("clothRackCategoryNum", a.clothRackCategoryNum);
  f.bind("clothRackSubMenuNum", a.clothRackSubMenuNum);
  f.bind("rackSelectNum", a.rackSelectNum);
  f.bind("clothMoveModeNum", a.clothMoveModeNum);
  f.bind("sundryMoveModeNum", a.sundryMoveModeNum);
  f.bind("clothMoveSelectNum", a.clothMoveSelectNum);
  f.bind("sundryMoveSelectNum", a.sundryMoveSelectNum);
  f.bind("clothAutoMoveModeNum", a.clothAutoMoveModeNum);
  f.bind("isMaterialboxMove", a.materialbox.isMove);
  f.bind("isClothdeskMove", a.clothdesk.isMove);
  f.bind("isClothrackMove", a.clothrack.isMove);
  // The cloth desk: what a make queues and how much of the page is drawn.
  f.bind("clothMakeMaterialNum", a.clothMakeMaterialNum);
  f.bind("clothdeskClothLengthNum", a.clothdeskClothLengthNum);
  f.bind("clothWorkBoardDivisionArray", a.clothWorkBoardDivisionArray);
  f.bind("clothWordBoardPriceArray", a.clothWordBoardPriceArray);
  // The racks, their pop-up and moves.
  f.bind("tempStoreClothRackLenthNum", a.tempStoreClothRackLenthNum);
  f.bind("isClothMovingNum", a.isClothMovingNum);
  game::mainclip& g = a.game;
  // The working racks belong to the main object and count from 1: two racks for clothes, but a
  // single one for sundries below.
  for (std::size_t k = 1; k <= 2; ++k) {
    f.bind("tempAtelierClothRackInfoArray" + std::to_string(k), g.tempAtelierClothRackInfoArray[k]);
    f.bind("tempAtelierClothRackPriceArray" + std::to_string(k), g.tempAtelierClothRackPriceArray[k]);
  }
  f.bind("tempAtelierSundryRackInfoArray1", g.tempAtelierSundryRackInfoArray[1]);
  f.bind("tempAtelierSundryRackPriceArray1", g.tempAtelierSundryRackPriceArray[1]);
}

}  // namespace atelier
