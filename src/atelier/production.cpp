/*
 * Takes queued designs from the work board through three seats of a line and out to the racks as
 * finished pieces. A press moves the board's head to the first free line; the seat's work clock
 * then ticks, tiring the worker, until the step's count is reached and the piece passes to the
 * next seat's queue. The third step prices the piece, places or sends it on, and starts the next
 * one waiting. Pieces on the seats are counted in the making numbers, which hold rack room for
 * them. productionInitSet has to run first, since it arms the clocks and sets the random draw.
 */
#include "atelier/production.h"

#include <cmath>
#include <string>

#include "atelier/atelier.h"
#include "atelier/production_rules.h"
#include "atelier/racks.h"
#include "data/cloth.h"
#include "data/limits.h"
#include "day/mission.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/screen.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "rules/achievements.h"
#include "rules/magazine.h"
#include "rules/prices.h"
#include "stage/clip.h"
#include "widgets/day_scene.h"
#include "widgets/rack_receiver.h"

namespace atelier {

using game::mainclip;

namespace {

std::string seatKey(int step, int line) {
  return std::to_string(step) + "_" + std::to_string(line);
}

// A piece in production, as the queues keep it side by side.
struct Piece {
  int type = 0, number = 0;
  std::string division;
  // Begins as the price noted on the board and gathers bonuses along the way: cheering at the
  // first step, the worker's fit as each step ends.
  std::int64_t price = 0;
};

// Text that is empty, does not begin with a number or is too large for an int gives 0 instead of
// an exception. A number followed by other characters still counts, so "12x" gives 12.
int numberOf(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}
std::int64_t priceOf(const std::string& text) {
  try {
    return std::stoll(text);
  } catch (...) {
    return 0;
  }
}

// The seat's queue must not be empty, as front() has no meaning then. The result is a copy and
// outlives a following seatPop.
Piece seatHead(const AtelierSeat& s) {
  return {numberOf(s.staffIsClothTypArray.front()), numberOf(s.staffIsClothSubArray.front()),
          s.staffIsClothDivisionArray.front(), priceOf(s.staffIsClothPriceArray.front())};
}
// The four lists are one queue split by field. Adding or removing in just one of them would pair a
// piece with another's price or division.
void seatPush(AtelierSeat& s, const Piece& p) {
  s.staffIsClothTypArray.push_back(std::to_string(p.type));
  s.staffIsClothSubArray.push_back(std::to_string(p.number));
  s.staffIsClothDivisionArray.push_back(p.division);
  s.staffIsClothPriceArray.push_back(std::to_string(p.price));
}
void seatPop(AtelierSeat& s) {
  s.staffIsClothTypArray.erase(s.staffIsClothTypArray.begin());
  s.staffIsClothSubArray.erase(s.staffIsClothSubArray.begin());
  s.staffIsClothDivisionArray.erase(s.staffIsClothDivisionArray.begin());
  s.staffIsClothPriceArray.erase(s.staffIsClothPriceArray.begin());
}
// Prices are kept as text, so the head is read, raised and written back. It needs a piece in the
// queue.
void seatHeadPriceAdd(AtelierSeat& s, std::int64_t amount) {
  s.staffIsClothPriceArray.front() = std::to_string(priceOf(s.staffIsClothPriceArray.front()) + amount);
}

// State 0 is idle, 1 working, 2 and 3 are the states in which the rest clock runs, and 9 is
// collapsed. A resting worker may therefore be called to work, while a working or collapsed one
// may not.
bool available(const AtelierSeat& s) {
  return s.staffIsWorkNum == 0 || s.staffIsWorkNum == 2 || s.staffIsWorkNum == 3;
}

// A negative number gives no lines and one past the maximum is cut to it, which keeps the loops
// within the seat table.
int ownedLines(const mainclip& g) {
  return std::min(std::max(g.atelierWorkLineMaxNum, 0), atelierLineMaxNum);
}

stage::Clip& workboard(Atelier& a) {
  return a.atelierclip().child("mc_workboard");
}

// The board's four lists go side by side; a head missing from any of them is no design.
bool boardHeadWaits(const Atelier& a) {
  return !a.clothWorkBoardTypArray.empty() && !a.clothWorkBoardSubNumArray.empty() &&
         !a.clothWorkBoardDivisionArray.empty() && !a.clothWordBoardPriceArray.empty();
}
// Whatever is not "g" counts as cloth; workboardProc has already turned away other letters at the
// board.
int kindOf(const std::string& division) {
  return division == "g" ? atelierRackSundry : atelierRackCloth;
}

}  // namespace

// ---- What a seat is made of

AtelierSeat& seatOf(Atelier& a, int step, int line) {
  // Steps and lines count from 1, and at() throws for a number outside the table instead of
  // reading past it.
  return a.seat.at(static_cast<std::size_t>(step)).at(static_cast<std::size_t>(line));
}
stage::Clip& staffSeatClip(Atelier& a, int step, int line) {
  return a.atelierclip().child("mc_staff" + std::to_string(step) + std::to_string(line));
}
stage::Clip& staffFigure(Atelier& a, int step, int line) {
  return staffSeatClip(a, step, line).child("mc_staff");
}
void staffPose(Atelier& a, int step, int line, const std::string& pose) {
  // Worker n is shown at frame n + 1, so a seat at frame 1 has nobody to pose.
  if (staffSeatClip(a, step, line).currentFrame() <= 1) return;
  stage::Clip& figure = staffFigure(a, step, line);
  if (pose.empty())
    figure.gotoAndStop(1);
  else
    figure.gotoAndStop(pose);
}
stage::Clip& workClock(Atelier& a, int step, int line) {
  return a.clip().child("mc_workinterval" + seatKey(step, line));
}
stage::Clip& restClock(Atelier& a, int step, int line) {
  return a.clip().child("mc_eatinterval" + seatKey(step, line));
}
void vitalGaugeSet(Atelier& a, int step, int line) {
  const double v = seatOf(a, step, line).atelierStaffVitalNum;
  stage::Clip& bar = staffSeatClip(a, step, line).child("mc_vitalgage").child("mc_bar");
  // Only the height is held between 0 and 1; the colour goes by the raw value. A vitality of 0.2
  // gives a bar of a fifth in rose, and exactly 0.25 keeps the normal colour.
  bar.setScaleY(std::clamp(v, 0.0, 1.0));
  // The last quarter shows rose: the worker will not last long.
  bar.gotoAndStop(v < 0.25 ? 2 : 1);
}
// Pieces under way are added when a new one is to leave the board, so that it does not take a
// place already promised. For a piece that is itself in the making number, underWay is false.
bool productionRackRoom(Atelier& a, const std::string& division, bool underWay) {
  const mainclip& g = a.game;
  if (division == "g") {
    const int hanging =
        g.atelierSundryRackHoldNum == 1 ? static_cast<int>(g.tempAtelierSundryRackInfoArray[1].size()) : 0;
    return rackHasRoom(data::currentSundryRackMaxNum, g.atelierSundryRackHoldNum, hanging,
                       underWay ? a.sundryMakingNum : 0);
  }
  // The second rack counts when both are held. The capacity of a cloth rack comes from the game's
  // state, that of a sundry rack is a constant.
  int hanging = static_cast<int>(g.tempAtelierClothRackInfoArray[1].size());
  if (g.atelierClothRackHoldNum == 2) hanging += static_cast<int>(g.tempAtelierClothRackInfoArray[2].size());
  return rackHasRoom(g.currentClothRackMaxNum, g.atelierClothRackHoldNum, hanging,
                     underWay ? a.clothMakingNum : 0);
}
void atelierSound(Atelier& a, int effect) {
  // The lines go on working while another place is shown, just without these sounds.
  if (a.game.mapStoreMenuNum == 22) game::gameEffectSound(a.game, effect);
}

// ---- Once a run

void productionInitSet(Atelier& a) {
  mainclip& g = a.game;
  a.productionDraw = [&g](int n) {
    // Gives a whole number from 0 to n - 1 as long as random01 stays below 1, and 0 without
    // drawing when n is 0 or less.
    return n > 0 ? static_cast<int>(std::floor(g.device.random01() * n)) : 0;
  };
  for (int s = 1; s <= atelierStepMaxNum; ++s) {
    for (int l = 1; l <= atelierLineMaxNum; ++l) {
      stage::Clip* work = &workClock(a, s, l);
      stage::Clip* rest = &restClock(a, s, l);
      work->gotoAndStop(1);
      rest->gotoAndStop(1);
      // A working seat makes one tick a loop; the clock stops once its worker no longer works.
      work->setFrameScript(24, [&a, work, s, l] {
        clothMakeProc(a, s, l);
        // The state is read after the tick, which may have ended the step or begun another piece.
        // The frame is checked too: a clock already moved to 1 or 2 by that work is left where it
        // is.
        if (seatOf(a, s, l).staffIsWorkNum != 1 && work->currentFrame() == 24) work->gotoAndStop(1);
      });
      rest->setFrameScript(24, [&a, rest, s, l] {
        vitalPlusProc(a, s, l);
        // Read after the gain in vitality, since that call may have ended the rest. States 2 and 3
        // let the clock loop on.
        const int state = seatOf(a, s, l).staffIsWorkNum;
        if (state != 2 && state != 3 && rest->currentFrame() == 24) rest->gotoAndStop(1);
      });
    }
  }
  stage::Clip& board = workboard(a);
  board.gotoAndStop(1);
  board.onPress([&a](stage::PointerEvent&) { mcWorkboard(a); });
  // The manager's gain runs once from "e1" or "e2" and hides at its end.
  stage::Clip* gain = &board.child("mc_receiveclip");
  // The frame before "e2" ends the first run and the last frame ends the second. Without the first
  // stop, the passion gain would play on into the luck gain.
  for (int end : {gain->labelFrame("e2") - 1, gain->totalFrames()})
    gain->setFrameScript(end, [gain] {
      gain->stop();
      gain->setVisible(false);
    });
  for (int k = 1; k <= 3; ++k)
    a.clip().child("mc_shopitem" + std::to_string(k)).onPress([&a, k](stage::PointerEvent&) {
      mcShopitemProc(a, k);
    });
  stage::Clip* note = &a.clip().child("mc_eatitemshortage");
  note->setFrameScript(35, [&g, note] { game::languageFrame(g, note->child("mc_textclip")); });
}

// ---- The work board

void mcWorkboard(Atelier& a) {
  game::focus0(a.game);
  // Frame 2 stands for designs waiting; an empty board is at frame 1 and ignores the press.
  if (workboard(a).currentFrame() != 2) return;
  workboardProc(a);
  game::gameEffectSound(a.game, 26);
}

void workboardProc(Atelier& a) {
  mainclip& g = a.game;
  // The loop below reads these marks, so they are brought up to date first.
  for (int l = 1; l <= atelierLineMaxNum; ++l) workLineOkCheck(a, l);
  if (!boardHeadWaits(a)) return;
  const std::string division = a.clothWorkBoardDivisionArray.front();
  if (division != "c" && division != "g") return;
  const bool cloth = division == "c";
  // Room is asked for before the piece leaves the board. With no room it stays at the head, the
  // guide text plays, and later designs wait behind it.
  if (!productionRackRoom(a, division, true)) {
    stage::Clip& guide = workboard(a).child("mc_guidetextclip");
    guide.gotoAndPlay(2);
    game::languageFrame(g, guide.child("mc_textclip"));
    return;
  }
  for (int l = 1; l <= ownedLines(g); ++l) {
    if (a.staffLineOkNum[static_cast<std::size_t>(l)] != 1 || !available(seatOf(a, 1, l))) continue;
    // The place is claimed here and given back in finishedPieceGo once the piece has gone to a
    // rack or been sent on. One call starts at most one piece, on the lowest free line; with none
    // free the board keeps it.
    ++(cloth ? a.clothMakingNum : a.sundryMakingNum);
    clothMakeStart(a, 1, l);
    return;
  }
}

void workboardNumSet(Atelier& a) {
  stage::Clip& board = workboard(a);
  const bool waiting = !a.clothWorkBoardTypArray.empty();
  board.gotoAndStop(waiting ? 2 : 1);
  // An empty board shows no number instead of 0, and its cursor is hidden.
  board.child("txt_num").setText(waiting ? std::to_string(a.clothWorkBoardTypArray.size()) : "");
  board.child("mc_cursor").setVisible(waiting);
}

// ---- The steps

namespace {

// Page 1 item 12 or page 3 item 5 of the magazine turns up at a cutting table one time in 300.
void magazineItemDraw(Atelier& a) {
  mainclip& g = a.game;
  // The page is drawn before the chance, so each of the two items comes up one time in 600.
  const bool first = a.productionDraw(2) == 0;
  if (a.productionDraw(300) + 1 != 1) return;
  auto& page = first ? g.fashionMagazineItemInfoArray1 : g.fashionMagazineItemInfoArray3;
  // The lists count from 0 and the receiving rule from 1: index 11 is item 12, index 4 is item 5.
  // An entry that is not 0, or a page too short, ends the find without a reward.
  const std::size_t i = first ? 11 : 4;
  if (page.size() <= i || page[i] != 0) return;
  stage::Clip& found = workboard(a).child("mc_fashionmagazineitemreceiveclip");
  found.gotoAndPlay(first ? "item1" : "item2");
  rules::fashionMagazineItemReceiveProc(g, first ? 1 : 3, first ? 12 : 5);
  game::gameEffectSound(g, 59);
}

// The manager finds a little passion (manager 1) or luck (manager 2) one piece in ten.
void managerBonus(Atelier& a) {
  mainclip& g = a.game;
  // The draw plus one runs from 1 to 100, and 1 to 10 win.
  if (a.productionDraw(100) + 1 > 10) return;
  const bool passion = a.atelierStaffNum5 == 1;
  constexpr std::int64_t amount = 5;
  rules::salesCounterPlus(g, passion ? rules::SalesCounter::PassionBonus : rules::SalesCounter::LuckBonus,
                          amount);
  stage::Clip& gain = workboard(a).child("mc_receiveclip");
  gain.setVisible(true);
  gain.gotoAndPlay(passion ? "e1" : "e2");
  gain.child("mc_effect").child("txt_num").setText("+" + std::to_string(amount));
}

int cheeringHeld(const mainclip& g) {
  int held = 0;
  // Looks at no more than the first five entries, so the result lies between 0 and 5.
  for (std::size_t k = 0; k < g.atelierStaffHoldArray4.size() && k < 5; ++k)
    held += g.atelierStaffHoldArray4[k] > 0 ? 1 : 0;
  return held;
}

// The worker sets to work on the head of the seat's queue.
void workStart(Atelier& a, int step, int line) {
  AtelierSeat& s = seatOf(a, step, line);
  // The state has to be 1 by the time the clock reaches frame 24, because the script there sends
  // the clock of a worker in another state back to frame 1.
  s.staffIsWorkNum = 1;
  staffPose(a, step, line, "work");
  workClock(a, step, line).gotoAndPlay(2);
  atelierSound(a, 27);
  if (a.atelierStaffNum4 > 0) mcStaffActionProc(a, cheeringSeatNum, 2);
}

void reFrame(Atelier& a, int step, int line) {
  const int n = seatOf(a, step, line).atelierStaffNum;
  stage::Clip& seat = staffSeatClip(a, step, line);
  // Moves the seat just when it shows the wrong worker, so a correct one is not sent to its label
  // again.
  if (seat.currentFrame() != n + 1) seat.gotoAndStop("staff" + std::to_string(n));
}

// Where a finished piece goes: onto the atelier's racks, or with a manager seated and moving on, to the
// target the player chose while that scene is free to take it.
void finishedPieceGo(Atelier& a, const Piece& p, std::int64_t price) {
  mainclip& g = a.game;
  const int kind = kindOf(p.division);
  // 0 means the atelier's own racks, which is also where the piece ends up when the chosen scene
  // is busy or a delivery board is open.
  int target = 0;
  if (a.atelierStaffNum5 > 0 && a.clothAutoMoveModeNum == 1) {
    const int mode = kind == atelierRackSundry ? a.sundryMoveModeNum : a.clothMoveModeNum;
    // The delivery boards draw on the warehouses' racks while they are open.
    const bool boardOpen = g.gameMenuNum == 7 || g.gameMenuNum == 17;
    if (mode == 1) {
      auto* floor = dynamic_cast<salesfloor::SalesFloor*>(g.menuMC[21]);
      // A scene that is there must have isClothMovingNum at 1 to take the piece; a floor that is
      // not there has no such lock and stays the target.
      if (!floor || floor->isClothMovingNum == 1) target = 1;
    } else if ((mode == 2 || mode == 3) && !boardOpen) {
      // A warehouse that is not a receiving scene yet has no lock to hold; the move finds no room there.
      auto* house = dynamic_cast<widgets::RackReceiver*>(widgets::dayScene(g, 21 + mode));
      if (!house || house->isClothMovingNum == 1) target = mode;
    }
  }
  if (target > 0)
    rackAutoMove(a, kind, target, p.type, p.number, price);
  else
    clothDisplayRack(a, kind, p.type, p.number, price);
  // Lowered whichever way the piece went, matching the one added when it left the board.
  --(kind == atelierRackSundry ? a.sundryMakingNum : a.clothMakingNum);
}

bool floorEmpty(const mainclip& g) {
  // Three cloth racks and two sundry racks are looked at, numbered from 1. One piece on one of
  // them is enough for the floor not to be empty.
  for (int r = 1; r <= 3; ++r)
    if (!g.tempStoreClothRackInfoArray[static_cast<std::size_t>(r)].empty()) return false;
  for (int r = 1; r <= 2; ++r)
    if (!g.tempStoreSundryRackInfoArray[static_cast<std::size_t>(r)].empty()) return false;
  return true;
}

// The decoration seat's piece is done: priced, placed or sent on, counted.
void clothFinish(Atelier& a, int line) {
  mainclip& g = a.game;
  AtelierSeat& s = seatOf(a, 3, line);
  // A copy, because the head is removed below while the piece is still needed for pricing and
  // counting.
  const Piece p = seatHead(s);
  // A design without a division has no sales price, and finishedPrice then has just the gathered
  // price to go by.
  const std::optional<std::int64_t> sale =
      data::clothDivision(p.type, p.number) ? std::optional(rules::clothSalesPriceProc(g, p.type, p.number))
                                            : std::nullopt;
  const std::int64_t price = finishedPrice(sale, p.price);
  finishedPieceGo(a, p, price);
  rules::clothMakeNumPlusProc(g, p.type, p.number);
  day::salesMissionPlusNum(g, 1, p.type, p.number);
  // Removed before the rest decision and before the look at the queue below, so both see what is
  // really still waiting.
  seatPop(s);
  staffRestDecision(a, 3, line);
  ++g.researchClothMakeNum;
  // The event number is one of 21, 22 and 23.
  if (g.storyEventTyp1Proc) g.storyEventTyp1Proc(g, 21 + a.productionDraw(3));
  // The first tutorial day waits on its page until the first piece is done; another tutorial showing over
  // the day (the atelier's own, say) is not turned by the work going on beneath it.
  if (g.isTutorialModeNum == 1 && g.tutorialTypNum == 2 && g.tutoMC && g.tutoMC->clip().currentFrame() == 2 &&
      g.tutorialDataInfoArray.size() > 1 && g.tutorialDataInfoArray[1] == 0 && g.tutorialNextProc)
    g.tutorialNextProc(g, g.tutorialScriptCountNum);
  if (floorEmpty(g) && g.isTutorialModeNum == 0) {
    // The floor has nothing to sell: the player is told to send pieces there (a walkthrough showing
    // tells it in its own words, and its box is not crossed by the note).
    stage::Clip& note = a.clip().child("mc_clothshortage");
    note.gotoAndPlay("floorempty");
    game::languageFrame(g, note.at("mc_note.mc_textclip"));
  }
  // The next piece begins at once if the line is in order and the rest decision has left the
  // worker able to start.
  if (s.staffIsClothTypArray.empty() || a.staffLineOkNum[static_cast<std::size_t>(line)] != 1 ||
      !available(s))
    return;
  // The waiting piece is already in the making number, so pieces under way are left out; counting
  // them would let it take up its own place.
  if (productionRackRoom(a, s.staffIsClothDivisionArray.front(), false)) clothMakeReStart(a, 3, line);
}

}  // namespace

void clothMakeStart(Atelier& a, int step, int line) {
  mainclip& g = a.game;
  AtelierSeat& s = seatOf(a, step, line);
  if (step > 1) {
    // The piece passes from the seat before; a busy or collapsed worker lets it wait.
    AtelierSeat& before = seatOf(a, step - 1, line);
    if (before.staffIsClothTypArray.empty()) return;
    // The head is copied over before it is removed, so the piece is in one of the two queues
    // throughout. It is queued even if this worker cannot begin.
    seatPush(s, seatHead(before));
    seatPop(before);
    if (available(s)) clothMakeReStart(a, step, line);
    // Passing a piece on to step 3 has freed the sewing seat, whose queue may hold more, so its
    // next piece is started here.
    if (step == 3) {
      AtelierSeat& sewing = seatOf(a, 2, line);
      if (!sewing.staffIsClothTypArray.empty() && a.staffLineOkNum[static_cast<std::size_t>(line)] == 1 &&
          available(sewing))
        clothMakeReStart(a, 2, line);
    }
    return;
  }
  if (!boardHeadWaits(a)) return;
  Piece p{numberOf(a.clothWorkBoardTypArray.front()), numberOf(a.clothWorkBoardSubNumArray.front()),
          a.clothWorkBoardDivisionArray.front(), priceOf(a.clothWordBoardPriceArray.front())};
  // All four heads leave together, after they were read into p, and the number on the board is
  // redrawn from the shortened list.
  for (auto* list : {&a.clothWorkBoardTypArray, &a.clothWorkBoardSubNumArray, &a.clothWorkBoardDivisionArray,
                     &a.clothWordBoardPriceArray})
    list->erase(list->begin());
  workboardNumSet(a);
  s.staffIsWorkNum = 1;
  magazineItemDraw(a);
  if (a.atelierStaffNum4 > 0) {
    // This is the number of ticks a step needs, so one less is faster: a count of 6 becomes 5 with
    // a cheering worker and 4 with the shop item as well.
    --s.staffIsClothMakeSpeed;
    p.price += cheeringPriceBonus(a.atelierStaffNum4, cheeringHeld(g), p.type, a.productionDraw);
  }
  if (a.atelierStaffNum5 > 0) managerBonus(a);
  if (g.salesShopItemUsed[3] == 1) --s.staffIsClothMakeSpeed;
  // The piece goes in after the cheering bonus was added, so the queue carries the raised price
  // onward.
  seatPush(s, p);
  workStart(a, 1, line);
}

void clothMakeReStart(Atelier& a, int step, int line) {
  AtelierSeat& s = seatOf(a, step, line);
  if (s.staffIsWorkNum == 9) return;
  // The faster pace is applied at each start, since clothMakeProc puts the worker's own count back
  // when a step ends. The magazine find, the manager's gain and the cheering price belong to the
  // first step and are not repeated here.
  if (a.atelierStaffNum4 > 0) --s.staffIsClothMakeSpeed;
  if (a.game.salesShopItemUsed[3] == 1) --s.staffIsClothMakeSpeed;
  workStart(a, step, line);
}

void clothMakeProc(Atelier& a, int step, int line) {
  AtelierSeat& s = seatOf(a, step, line);
  ++s.staffIsClothMakeLineCount;
  // Vitality goes down before the count is compared, so a worker who collapses on the last tick
  // does not finish the step below.
  clothMakeStaffVitalMinusProc(a, step, line);
  if (s.staffIsWorkNum == 9) return;  // the collapse has ended the step
  if (s.staffIsClothMakeLineCount < s.staffIsClothMakeSpeed) return;
  // Both are put back before clothMakeEnd, which may start the next piece on this very seat. Done
  // afterwards, it would wipe out that piece's faster pace.
  s.staffIsClothMakeLineCount = 0;
  s.staffIsClothMakeSpeed = makeSpeedOf(s.atelierStaffNum);
  clothMakeEnd(a, step, line);
}

void clothMakeEnd(Atelier& a, int step, int line) {
  AtelierSeat& s = seatOf(a, step, line);
  // A collapsed worker keeps state 9 and the pose; others become idle, which lets the calls below
  // start them again.
  if (s.staffIsWorkNum != 9) {
    s.staffIsWorkNum = 0;
    staffPose(a, step, line, "");
  }
  workClock(a, step, line).gotoAndStop(1);
  if (s.staffIsClothTypArray.empty()) return;
  // Added to the head before it moves on, so each step's bonus travels with the piece into the
  // final price.
  seatHeadPriceAdd(s, staffFitBonus(s.atelierStaffNum, seatHead(s).type));
  if (step == 1 || step == 2) {
    // The rest decision comes before the piece is passed on, because clothMakeStart checks whether
    // the sewing worker is free when it fills step 3.
    staffRestDecision(a, step, line);
    clothMakeStart(a, step + 1, line);
  } else {
    clothFinish(a, line);
  }
  reFrame(a, step, line);
}

// ---- The day's pause and close

void productionPauseSet(Atelier& a, int mode) {
  for (int l = 1; l <= ownedLines(a.game); ++l) {
    for (int s = 1; s <= atelierStepMaxNum; ++s) {
      const int state = seatOf(a, s, l).staffIsWorkNum;
      // The state picks the one clock to act on. Idle and collapsed seats have none running, so
      // resuming the day does not set them ticking.
      stage::Clip* clock = state == 1                 ? &workClock(a, s, l)
                           : state == 2 || state == 3 ? &restClock(a, s, l)
                                                      : nullptr;
      if (!clock) continue;
      if (mode == 0)
        clock->stop();
      else
        clock->play();
    }
  }
  // The cheering and manager seats are set moving again for mode 1 alone.
  if (mode != 1) return;
  if (a.atelierStaffNum4 > 0) mcStaffActionProc(a, cheeringSeatNum, 1);
  if (a.atelierStaffNum5 > 0) mcStaffActionProc(a, managerSeatNum, 1);
}

void productionOutSet(Atelier& a) {
  for (auto* list : {&a.clothWorkBoardTypArray, &a.clothWorkBoardSubNumArray, &a.clothWorkBoardDivisionArray,
                     &a.clothWordBoardPriceArray})
    list->clear();
  for (int s = 1; s <= atelierStepMaxNum; ++s) {
    for (int l = 1; l <= atelierLineMaxNum; ++l) {
      // A fresh seat drops the queue, the counts and the worker together, so unfinished pieces are
      // gone. The clocks are stopped with it, so that no tick runs on an empty seat.
      seatOf(a, s, l) = AtelierSeat{};
      workClock(a, s, l).gotoAndStop(1);
      restClock(a, s, l).gotoAndStop(1);
      staffSeatClip(a, s, l).gotoAndStop(1);
    }
  }
  for (int seat : {cheeringSeatNum, managerSeatNum}) {
    stage::Clip& c = a.atelierclip().child("mc_staff" + std::to_string(seat));
    // The inner figure is reached just when the seat is past frame 1, as one at frame 1 shows
    // nobody.
    if (c.currentFrame() > 1) c.child("mc_char").child("mc_char").gotoAndStop(1);
  }
  a.atelierStaffNum4 = a.atelierStaffNum5 = 0;
  a.staffLineOkNum = {};
  // Cleared along with the queues; a number left over would keep rack places for pieces that no
  // longer exist.
  a.clothMakingNum = a.sundryMakingNum = 0;
  a.itemshortageNum = 4;
  // Comes after the lists are emptied, so the board is drawn at frame 1 with no number.
  workboardNumSet(a);
  a.clip().child("mc_shopitem2").gotoAndStop(1);
  a.clip().child("mc_shopitem3").gotoAndStop(1);
}

// The production's notes take the player's language each time they show, and its other words are captions.
void productionLanguageSet(Atelier&) {}

}  // namespace atelier
