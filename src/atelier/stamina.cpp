// How the atelier's workers tire and recover: every work tick costs stamina, a worker who runs out
// collapses and hands the piece on, a tired worker rests (or eats carrots while the day has any) at the end
// of a step until full again.
#include <string>

#include "atelier/atelier.h"
#include "atelier/production.h"
#include "atelier/production_rules.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "game/screen.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"

namespace atelier {

using game::mainclip;

namespace {

constexpr int collapseTutorial = 30;

bool tutorialDone(const mainclip& g, int n) {
  const auto i = static_cast<std::size_t>(n - 1);
  return i < g.tutorialDataInfoArray.size() && g.tutorialDataInfoArray[i] == 1;
}

void collapse(Atelier& a, int step, int line) {
  mainclip& g = a.game;
  AtelierSeat& s = seatOf(a, step, line);
  a.clip().child("mc_shopitem2").gotoAndPlay(2);  // the Raru8 calls for attention
  s.staffIsWorkNum = 9;
  s.atelierStaffVitalNum = 0;
  vitalGaugeSet(a, step, line);
  staffPose(a, step, line, "swoon");
  s.staffIsClothMakeLineCount = 0;
  s.staffIsClothMakeSpeed = makeSpeedOf(s.atelierStaffNum);
  // The two others of the line get their second wind.
  for (int other = 1; other <= atelierStepMaxNum; ++other) {
    if (other == step) continue;
    seatOf(a, other, line).atelierStaffVitalNum = 1;
    vitalGaugeSet(a, other, line);
  }
  clothMakeEnd(a, step, line);
  atelierSound(a, 31);
  if (g.mapStoreMenuNum == 22 && tutorialDone(g, 2) && !tutorialDone(g, collapseTutorial) &&
      g.isTutorialModeNum == 0 && g.isStoryModeNum == 0 && g.tutoMCOpen)
    g.tutoMCOpen(g, collapseTutorial);
}

}  // namespace

void clothMakeStaffVitalMinusProc(Atelier& a, int step, int line) {
  AtelierSeat& s = seatOf(a, step, line);
  s.atelierStaffVitalNum -= data::currentAtelierStaffVitalMinusNum;
  vitalGaugeSet(a, step, line);
  if (s.atelierStaffVitalNum <= 0) collapse(a, step, line);
}

void staffRestDecision(Atelier& a, int step, int line) {
  mainclip& g = a.game;
  AtelierSeat& s = seatOf(a, step, line);
  if (s.staffIsWorkNum == 9 || s.atelierStaffVitalNum >= 1) return;
  const bool carrots = g.salesShopItemNum[1] > 0;
  s.staffIsWorkNum = carrots ? 2 : 3;
  staffPose(a, step, line, carrots ? "eat" : "rest");
  restClock(a, step, line).gotoAndPlay(2);
  if (step == 1) atelierSound(a, 28);
  if (step != 3 || carrots) return;
  // A decoration worker resting for want of carrots tells the player, a few times a day.
  stage::Clip& note = a.clip().child("mc_eatitemshortage");
  if (a.itemshortageNum <= 0 || note.currentFrame() != 1) return;
  note.gotoAndPlay("shortage");
  game::languageFrame(g, note.child("mc_textclip"));
  --a.itemshortageNum;
}

void vitalPlusProc(Atelier& a, int step, int line) {
  mainclip& g = a.game;
  AtelierSeat& s = seatOf(a, step, line);
  // A worker who went down meanwhile stays down until revived.
  if (s.staffIsWorkNum == 9) return restClock(a, step, line).gotoAndStop(1);
  if (g.salesShopItemNum[1] > 0) {
    --g.salesShopItemNum[1];
    a.clip().child("txt_shopitem1").setText(std::to_string(g.salesShopItemNum[1]));
    s.atelierStaffVitalNum += data::currentAtelierStaffVitalItemPlusNum;
  } else {
    s.atelierStaffVitalNum += data::currentAtelierStaffVitalPlusNum;
  }
  vitalGaugeSet(a, step, line);
  if (s.atelierStaffVitalNum < 1) return;
  restClock(a, step, line).gotoAndStop(1);
  s.atelierStaffVitalNum = 1;
  vitalGaugeSet(a, step, line);
  if (s.staffIsWorkNum == 1) return;
  s.staffIsWorkNum = 0;
  staffPose(a, step, line, "");
}

}  // namespace atelier
