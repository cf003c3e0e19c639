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

void atelierWire(mainclip& g, Atelier& a) {
  g.atelierPointSet = [&a](mainclip&) { pointSet(a); };
  g.atelierShopItemSet = [&a](mainclip&) { atelierShopItemSet(a); };
  g.materialBoxNumSet = [&a](mainclip&) { materialBoxNumSet(a); };
  g.atelierGoldShortageSet = [&a](mainclip&) { atelierGoldShortageSet(a); };
  g.atelierStaffReSet = [&a](mainclip&) { atelierStaffReSet(a); };
  g.atelierDecoReSet = [&a](mainclip&) { atelierDecoReSet(a); };
  g.atelierClothDeskHint = [&a](mainclip&, int mode) { clothDeskHint(a, mode); };
  // The mission's OK and the resume start the cheering (4) and manager (5) seats' idle motions.
  g.mcStaffActionProc = [&a](mainclip&, int seat, int mode) { mcStaffActionProc(a, seat, mode); };
  if (g.fields) atelierFieldsBind(*g.fields, a);
}

void atelierFieldsBind(game::Fields& f, Atelier& a) {
  f.bind("isSalesAtelierNum", a.isSalesAtelierNum);
  for (int s = 1; s <= atelierStepMaxNum; ++s) {
    for (int l = 1; l <= atelierLineMaxNum; ++l) {
      AtelierSeat& seat = a.seat[static_cast<std::size_t>(s)][static_cast<std::size_t>(l)];
      const std::string k = std::to_string(s) + "_" + std::to_string(l);
      f.bind("atelierStaffNum" + k, seat.atelierStaffNum);
      f.bind("staffIsClothMakeSpeed" + k, seat.staffIsClothMakeSpeed);
      f.bind("atelierStaffVitalNum" + k, seat.atelierStaffVitalNum);
      f.bind("staffIsWorkNum" + k, seat.staffIsWorkNum);
      f.bind("staffIsClothMakeLineCount" + k, seat.staffIsClothMakeLineCount);
    }
  }
  f.bind("atelierStaffNum4", a.atelierStaffNum4);
  f.bind("atelierStaffNum5", a.atelierStaffNum5);
  for (int l = 1; l <= atelierLineMaxNum; ++l)
    f.bind("staffLineOkNum" + std::to_string(l), a.staffLineOkNum[static_cast<std::size_t>(l)]);
  f.bind("clothWorkBoardTypArray", a.clothWorkBoardTypArray);
  f.bind("clothWorkBoardSubNumArray", a.clothWorkBoardSubNumArray);
  f.bind("clothMakingNum", a.clothMakingNum);
  f.bind("sundryMakingNum", a.sundryMakingNum);
  f.bind("itemshortageNum", a.itemshortageNum);
  // Production: the board's whole queue, each seat's queue, the Super Potion of the day.
  f.bind("clothWorkBoardDivisionArray", a.clothWorkBoardDivisionArray);
  f.bind("clothWordBoardPriceArray", a.clothWordBoardPriceArray);
  for (int s = 1; s <= atelierStepMaxNum; ++s) {
    for (int l = 1; l <= atelierLineMaxNum; ++l) {
      AtelierSeat& seat = a.seat[static_cast<std::size_t>(s)][static_cast<std::size_t>(l)];
      const std::string k = std::to_string(s) + "_" + std::to_string(l);
      f.bind("staffIsClothTypArray" + k, seat.staffIsClothTypArray);
      f.bind("staffIsClothSubArray" + k, seat.staffIsClothSubArray);
      f.bind("staffIsClothPriceArray" + k, seat.staffIsClothPriceArray);
    }
  }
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
}

}  // namespace atelier
