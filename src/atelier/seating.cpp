// Who sits where in the atelier: the line seats, the cheering and the manager seat from the line-up, their
// make speeds, the lines' readiness, and the short motions of the cheering staff and the manager.
#include <string>

#include "atelier/atelier.h"
#include "atelier/production.h"
#include "atelier/production_rules.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "stage/clip.h"

namespace atelier {

using game::mainclip;

namespace {

constexpr int cheeringSeatIndex = 9, managerSeatIndex = 10;
// The people of each kind: the seat's frames go no further.
constexpr int lineStaffMax = 2, cheeringStaffMax = 5, managerStaffMax = 2;

// The staff number the line-up holds at a seat index; a number the seat has no person for counts as empty.
int within(int n, int most) {
  return n >= 0 && n <= most ? n : 0;
}
int lineUpAt(const mainclip& g, int index, int most) {
  const auto i = static_cast<std::size_t>(index);
  return within(i < g.atelierStaffEmployArray.size() ? g.atelierStaffEmployArray[i] : 0, most);
}
int seatIndex(int step, int line) {
  return 3 * (line - 1) + (step - 1);
}

stage::Clip& sideSeat(Atelier& a, int seat) {
  return a.atelierclip().child("mc_staff" + std::to_string(seat));
}

// A line seat drawn for its person: an empty seat without a gauge, a staffed one idle with its gauge.
void lineSeatDraw(Atelier& a, int step, int line, bool fullGauge) {
  const int n = seatOf(a, step, line).atelierStaffNum;
  stage::Clip& seat = staffSeatClip(a, step, line);
  seat.gotoAndStop("staff" + std::to_string(n));
  stage::Clip& gauge = seat.child("mc_vitalgage");
  gauge.setVisible(n > 0);
  if (n == 0) return;
  if (fullGauge) {
    gauge.child("mc_bar").setScaleY(1);
    gauge.child("mc_bar").gotoAndStop(1);
  }
  staffPose(a, step, line, "");
}

void sideSeatsDraw(Atelier& a) {
  sideSeat(a, cheeringSeatNum).gotoAndStop("staff" + std::to_string(a.atelierStaffNum4));
  stage::Clip& manager = sideSeat(a, managerSeatNum);
  manager.gotoAndStop("staff" + std::to_string(a.atelierStaffNum5));
  manager.child("mc_rest").setVisible(false);
  if (a.atelierStaffNum4 > 0) mcStaffActionProc(a, cheeringSeatNum, 1);
  if (a.atelierStaffNum5 > 0) mcStaffActionProc(a, managerSeatNum, 1);
}

}  // namespace

void atelierStaffSet(Atelier& a) {
  mainclip& g = a.game;
  const int trial = g.storyEventAtelierStaffEmployNum;
  for (int l = 1; l <= atelierLineMaxNum; ++l) {
    for (int s = 1; s <= atelierStepMaxNum; ++s) {
      AtelierSeat& seat = seatOf(a, s, l);
      seat.atelierStaffNum = lineUpAt(g, seatIndex(s, l), lineStaffMax);
      // A story's trial puts its person on the seat of their step in the first line.
      if (l == 1 && trial == s)
        seat.atelierStaffNum = within(g.storyEventAtelierStaffTrySubNum, lineStaffMax);
      seat.staffIsClothMakeSpeed = makeSpeedOf(seat.atelierStaffNum);
    }
  }
  a.atelierStaffNum4 = trial == cheeringSeatNum ? within(g.storyEventAtelierStaffTrySubNum, cheeringStaffMax)
                                                : lineUpAt(g, cheeringSeatIndex, cheeringStaffMax);
  a.atelierStaffNum5 = trial == managerSeatNum ? within(g.storyEventAtelierStaffTrySubNum, managerStaffMax)
                                               : lineUpAt(g, managerSeatIndex, managerStaffMax);
  for (int l = 1; l <= atelierLineMaxNum; ++l)
    for (int s = 1; s <= atelierStepMaxNum; ++s) lineSeatDraw(a, s, l, true);
  sideSeatsDraw(a);
}

void atelierStaffReSet(Atelier& a) {
  mainclip& g = a.game;
  for (int l = 1; l <= atelierLineMaxNum; ++l)
    for (int s = 1; s <= atelierStepMaxNum; ++s) staffPose(a, s, l, "");
  for (int seat : {cheeringSeatNum, managerSeatNum})
    if (sideSeat(a, seat).currentFrame() > 1) sideSeat(a, seat).child("mc_char").gotoAndStop(1);
  for (int l = 1; l <= atelierLineMaxNum; ++l) {
    for (int s = 1; s <= atelierStepMaxNum; ++s) {
      AtelierSeat& seat = seatOf(a, s, l);
      seat.atelierStaffNum = lineUpAt(g, seatIndex(s, l), lineStaffMax);
      seat.staffIsClothMakeSpeed = makeSpeedOf(seat.atelierStaffNum);
    }
  }
  a.atelierStaffNum4 = lineUpAt(g, cheeringSeatIndex, cheeringStaffMax);
  a.atelierStaffNum5 = lineUpAt(g, managerSeatIndex, managerStaffMax);
  // Every worker keeps what they do and how fresh they are; only the person shown changes.
  for (int l = 1; l <= atelierLineMaxNum; ++l)
    for (int s = 1; s <= atelierStepMaxNum; ++s) lineSeatDraw(a, s, l, false);
  sideSeatsDraw(a);
  // The auto-move toggle shows the switch as it stands, and only while a manager is there to move goods.
  stage::Clip& toggle = a.clip().child("mc_clothautomoveclip");
  toggle.gotoAndStop(a.clothAutoMoveModeNum == 1 ? 1 : 20);
  game::languageFrame(g, toggle.child("mc_textclip"));
  toggle.setVisible(a.atelierStaffNum5 > 0);
}

void workLineOkCheck(Atelier& a, int line) {
  int ok = 1;
  for (int s = 1; s <= atelierStepMaxNum; ++s) {
    const AtelierSeat& seat = seatOf(a, s, line);
    if (seat.atelierStaffNum == 0) {
      ok = 0;
      break;
    }
    if (seat.staffIsWorkNum == 9) ok = 9;
  }
  a.staffLineOkNum.at(static_cast<std::size_t>(line)) = ok;
}

void mcStaffActionProc(Atelier& a, int seat, int mode) {
  mainclip& g = a.game;
  if (g.isSalesStoreNum != 1 || g.salesTimerMode != 1) return;
  if (seat == managerSeatNum && g.gameMenuNum == 4) return;
  if (seat != cheeringSeatNum && seat != managerSeatNum) return;
  if ((seat == cheeringSeatNum ? a.atelierStaffNum4 : a.atelierStaffNum5) <= 0) return;
  stage::Clip& figure = sideSeat(a, seat);
  if (figure.currentFrame() <= 1) return;
  std::string label;
  if (mode == 1)
    label = "s";
  else if (mode == 2)
    label = "f";
  else
    return;
  label += std::to_string(a.productionDraw(2) + 1);
  stage::Clip& selector = figure.child("mc_char");
  selector.gotoAndStop(label);
  stage::Clip& motion = selector.child("mc_char");
  // The motion asks for the next idle one from its last frame, while the day's clock runs.
  motion.setFrameScript(motion.totalFrames(), [&a, &g, seat] {
    if (g.isSalesStoreNum == 1) mcStaffActionProc(a, seat, 1);
  });
  motion.gotoAndPlay(2);
}

}  // namespace atelier
