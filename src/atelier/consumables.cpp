// The atelier's three consumables, spent from the day's counts: carrots (eaten by tired workers on their
// own), Raru8 (wakes the collapsed worker furthest along) and the Super Potion (every step a tick shorter
// for the rest of the day, once a day).
#include <string>

#include "atelier/atelier.h"
#include "atelier/production.h"
#include "atelier/production_rules.h"
#include "atelier/racks.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"

namespace atelier {

using game::mainclip;

namespace {

void countShow(Atelier& a, int item) {
  a.clip()
      .child("txt_shopitem" + std::to_string(item))
      .setText(std::to_string(a.game.salesShopItemNum[static_cast<std::size_t>(item)]));
}

void raru8Use(Atelier& a) {
  mainclip& g = a.game;
  const bool tutorial = g.isTutorialModeNum == 1;
  if (g.salesShopItemNum[2] <= 0 && !tutorial) return;
  // The collapsed worker furthest along the line is woken first, on the lowest line at that step.
  int step = 0, line = 0;
  for (int s = 1; s <= atelierStepMaxNum; ++s) {
    for (int l = 1; l <= atelierLineMaxNum; ++l) {
      if (seatOf(a, s, l).staffIsWorkNum != 9) continue;
      step = s, line = l;
      break;
    }
  }
  if (step == 0) return;
  a.clip().child("mc_shopitem2").gotoAndStop(1);
  if (!tutorial) {
    --g.salesShopItemNum[2];
    countShow(a, 2);
  }
  AtelierSeat& s = seatOf(a, step, line);
  s.staffIsWorkNum = 0;
  s.atelierStaffVitalNum = 1;
  vitalGaugeSet(a, step, line);
  staffPose(a, step, line, "");
  // The line is looked at afresh: it was down when the board last handed out work.
  workLineOkCheck(a, line);
  const bool ready = a.staffLineOkNum[static_cast<std::size_t>(line)] == 1 && !s.staffIsClothTypArray.empty();
  if (ready &&
      (step == 2 || (step == 3 && productionRackRoom(a, s.staffIsClothDivisionArray.front(), false))))
    clothMakeReStart(a, step, line);
  if (g.storyEventTyp2Proc) g.storyEventTyp2Proc(g, 8);
  game::gameEffectSound(g, 32);
}

void superPotionUse(Atelier& a) {
  mainclip& g = a.game;
  stage::Clip& icon = a.clip().child("mc_shopitem3");
  if (g.salesShopItemNum[3] <= 0 || icon.currentFrame() != 1 || g.salesShopItemUsed[3] != 0) return;
  --g.salesShopItemNum[3];
  countShow(a, 3);
  g.salesShopItemUsed[3] = 1;
  icon.gotoAndPlay(2);
  if (g.storyEventTyp2Proc) g.storyEventTyp2Proc(g, 9);
  game::gameEffectSound(g, 33);
}

}  // namespace

void atelierShopItemSet(Atelier& a) {
  for (int k = 1; k <= 3; ++k) countShow(a, k);
}

void mcShopitemProc(Atelier& a, int item) {
  game::focus0(a.game);
  if (item == 2) raru8Use(a);
  if (item == 3) superPotionUse(a);
}

}  // namespace atelier
