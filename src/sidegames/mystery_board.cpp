// The mystery house's board: where the diamonds hide under the room's objects, a try on an object and the
// check that follows it, a board set anew, and the practice of the house's walkthrough.
#include <array>
#include <string>

#include "data/limits.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "platform/device.h"
#include "sidegames/mystery_rules.h"
#include "sidegames/mystery_screen.h"
#include "stage/clip.h"

namespace sidegames {

namespace {

// Each object's hiding place (its top-left corner in the board's coordinates) and its size.
constexpr std::array<MysterySpot, mysteryObjectNum> spots{{
    {11, 59, 54, 111},   {123, 21, 76, 79},   {216, 4, 75, 37},     {187, 61, 67, 62},   {246, 50, 37, 34},
    {312, 30, 79, 46},   {355, 112, 62, 144}, {425, 147, 170, 203}, {593, 27, 100, 106}, {739, 66, 62, 64},
    {744, 132, 67, 65},  {692, 110, 40, 55},  {639, 97, 61, 50},    {561, 156, 66, 160}, {484, 191, 60, 70},
    {594, 221, 131, 83}, {667, 231, 93, 121}, {735, 233, 83, 73},   {717, 288, 123, 76}, {630, 286, 65, 47},
    {513, 268, 33, 79},  {466, 258, 42, 41},  {437, 240, 40, 55},   {401, 227, 54, 38},  {367, 216, 65, 84},
    {326, 203, 80, 46},  {182, 193, 90, 68},  {113, 164, 79, 99},   {25, 228, 91, 96},   {161, 288, 74, 97},
    {18, 403, 93, 55},   {51, 449, 108, 76},  {89, 375, 67, 38},    {121, 357, 57, 49},  {162, 391, 45, 52},
    {217, 341, 129, 74}, {274, 312, 88, 120}, {324, 411, 35, 34},   {434, 411, 26, 25},  {485, 357, 80, 78},
    {623, 383, 64, 77},
}};

// An object's current frame is its state: 1 closed, 2 to 11 blinking as the chosen one, 12 opened.
// mcObjectProc decides by these frames, so a change to the clip's timeline must keep them in step.
constexpr int closedFrame = 1, blinkFrame = 2, goneFrame = 12;

}  // namespace

MysterySpot mysterySpot(int k) {
  // Objects count from 1, so object 30 reads entry 29, at 161, 288. A number outside the table
  // gives a default spot.
  if (k < 1 || k > mysteryObjectNum) return {};
  return spots[static_cast<std::size_t>(k - 1)];
}

void MysteryScreen::diamondPosProc() {
  posNumArray.clear();
  // Begins with every object and loses each one used below, so what remains are the objects hiding
  // nothing.
  for (int k = 1; k <= mysteryObjectNum; ++k) posNumArray.push_back(k);
  solveCheckArray.assign(mysteryObjectNum, 0);
  const bool eventItem = game.eventNum[2] == 1;
  const MysteryHiding hiding = mysteryHiding(eventItem, [this] { return game.device.random01(); });
  diamondObjectNum = hiding.diamonds;
  for (std::size_t i = 0; i < hiding.diamonds.size(); ++i) {
    const int k = hiding.diamonds[i];
    std::erase(posNumArray, k);
    // Only diamonds are marked here. The event item is recognised by eventItemObjectNum instead,
    // so it never adds to the diamond count.
    solveCheckArray[static_cast<std::size_t>(k - 1)] = 1;
    const MysterySpot s = mysterySpot(k);
    board().child("mc_diamond" + std::to_string(i + 1)).setPos(s.x, s.y);
  }
  eventItemObjectNum = hiding.eventItem;
  // Zero means no event item this game; its clip then stays where it was.
  if (eventItemObjectNum != 0) {
    std::erase(posNumArray, eventItemObjectNum);
    const MysterySpot s = mysterySpot(eventItemObjectNum);
    board().child("mc_eventitem").setPos(s.x, s.y);
  }
  // A win left from an earlier game must not award a costume after this one.
  isSpecialClothWon = 0;
  clip_->child("mc_mat").setVisible(false);
}

void MysteryScreen::mcObjectProc(int k) {
  game::gameEffectSound(game, 3);
  if (isGameMode != 1) return;
  stage::Clip& obj = object(k);
  // An opened object takes no further taps, so it cannot cost a second try.
  if (obj.currentFrame() == goneFrame) return;
  // With isTouchModeNum at 1 a single tap opens the object; otherwise the first tap chooses it and
  // a second one opens it.
  if (isTouchModeNum == 1) {
    selectObjectNum = k;
    obj.gotoAndStop(goneFrame);
    solveCheckProc(k);
    return;
  }
  if (touchModeNum == 0) {
    if (obj.currentFrame() != closedFrame) return;
    touchModeNum = 1;
    selectObjectNum = k;
    obj.gotoAndPlay(blinkFrame);
    return;
  }
  // The second tap counts only while the chosen object is still between frames 2 and 11. Otherwise
  // the tap falls through and sets it blinking afresh.
  if (k == selectObjectNum && obj.currentFrame() >= blinkFrame && obj.currentFrame() < goneFrame) {
    obj.gotoAndStop(goneFrame);
    solveCheckProc(k);
    return;
  }
  // Changing the choice closes the earlier object and costs no try.
  if (selectObjectNum != 0 && object(selectObjectNum).currentFrame() != goneFrame)
    object(selectObjectNum).gotoAndStop(closedFrame);
  selectObjectNum = k;
  obj.gotoAndPlay(blinkFrame);
}

void MysteryScreen::solveCheckProc(int k) {
  // The try is spent before the result is known, so mysteryNext below sees the tries left after
  // this one.
  tryChanceNum -= 1;
  chanceViewProc();
  const MysterySpot s = mysterySpot(k);
  stage::Clip& effect = board().child("mc_effect");
  if (solveCheckArray[static_cast<std::size_t>(k - 1)] == 1) {
    foundDiamondNum += 1;
    foundDiaViewProc();
    // The effect sits at the middle of the object: for object 30, x is 161 + 74 / 2 = 198.
    effect.setPos(s.x + s.width / 2, s.y + s.height / 2);
    effect.gotoAndPlay(2);
    game::gameEffectSound(game, 59);
  } else if (k == eventItemObjectNum && game.eventNum[2] == 1) {
    // The event item: its costume is awarded after the game's prize.
    isSpecialClothWon = 1;
    effect.setPos(s.x + s.width / 2, s.y + s.height / 2);
    effect.gotoAndPlay(2);
    game::gameEffectSound(game, 59);
  } else {
    game::gameEffectSound(game, 31);
  }
  switch (mysteryNext(tryChanceNum, foundDiamondNum, game.qmBroochNum, isBroochTryNum == 1)) {
    case MysteryNext::Offer:
      clip_->child("mc_broochtrypopup").setX(0);
      break;
    case MysteryNext::End:
      // Cleared before the end effect starts, so mcObjectProc ignores taps while it plays.
      isGameMode = 0;
      mysteryHouseEndEffectProc(foundDiamondNum);
      break;
    case MysteryNext::GoOn:
      break;
  }
  // Nothing is chosen after a try, so in two-tap mode the next tap only chooses again.
  touchModeNum = 0;
}

// Closes the objects and parks the hidden clips at x -100. The marks in solveCheckArray stay until
// diamondPosProc fills them anew.
void MysteryScreen::mysteryHouseObjectReset() {
  for (int k = 1; k <= mysteryObjectNum; ++k) object(k).gotoAndStop(closedFrame);
  for (int i = 1; i <= mysteryDiamondNum; ++i)
    board().child("mc_diamond" + std::to_string(i)).setPos(-100, 0);
  // Objects count from 1, so 0 stands for no object.
  diamondObjectNum.assign(mysteryDiamondNum, 0);
  board().child("mc_eventitem").setPos(-100, 0);
  eventItemObjectNum = 0;
}

}  // namespace sidegames

namespace sidegames {

namespace {
constexpr int practiceObject = 30;
}

void MysteryScreen::tutorialPracticeStart() {
  uiChangeProc(1);
  // The practice round shows a game's full tries, though it counts none.
  clip_->at("mc_bottomui.mc_chance").gotoAndStop(data::mysteryHouseTryChanceNum2 + 1);
  const MysterySpot s = mysterySpot(practiceObject);
  // Only the picture is placed; solveCheckArray is left alone, since the practice never goes
  // through solveCheckProc.
  board().child("mc_diamond1").setPos(s.x, s.y);
}

void MysteryScreen::tutorialPracticeBlink() {
  object(practiceObject).gotoAndPlay(2);
}

// Repeats the look and sound of a find without solveCheckProc, so no try is spent and no diamond
// is counted.
void MysteryScreen::tutorialPracticeOpen() {
  const MysterySpot s = mysterySpot(practiceObject);
  stage::Clip& effect = board().child("mc_effect");
  effect.setPos(s.x + s.width / 2, s.y + s.height / 2);
  effect.gotoAndPlay(2);
  object(practiceObject).gotoAndStop(12);
  game::gameEffectSound(game, 59);
}

void MysteryScreen::tutorialPracticeEnd() {
  uiChangeProc(0);
  mysteryHouseObjectReset();
  // The room is veiled again under the panel, as after a game.
  clip_->child("mc_mat").setVisible(true);
}

}  // namespace sidegames
