// The workshop's pairs game: seven levels of pairs dealt face up, a countdown to remember them, then two
// cards turned at a time against the level's clock. A wrong pair only costs time; the clock running out
// ends the game, and clearing the seventh level ends it as an all clear.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "sidegames/workshop_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace sidegames {

namespace {

using stage::Clip;

// A level: its pairs, its seconds, and the card places (row by row, left to right).
struct MatchLevel {
  int pairs;
  int seconds;
  std::array<double, 10> columns;
  int columnCount;
  std::array<double, 3> rows;
  int rowCount;
};

constexpr MatchLevel matchLevels[matchLevelMaxNum] = {
    // pairs seconds  x of the columns                                          y of the rows
    {4, 12, {289, 347, 405, 463}, 4, {161, 234}, 2},
    {5, 24, {258, 315, 373, 431, 489}, 5, {161, 234}, 2},
    {6, 36, {232, 289, 347, 405, 463, 521}, 6, {161, 234}, 2},
    {8, 35, {175, 232, 289, 347, 405, 463, 521, 579}, 8, {161, 234}, 2},
    {9, 40, {232, 289, 346, 405, 463, 521}, 6, {130, 203, 276}, 3},
    {12, 45, {175, 232, 289, 347, 405, 463, 521, 579}, 8, {130, 203, 276}, 3},
    {15, 50, {116, 173, 230, 288, 346, 404, 462, 520, 578, 636}, 10, {130, 203, 276}, 3},
};

constexpr double parkX = -300, parkY = -100;  // where the cards a level does not use wait
constexpr int cardTurnedFrame = 11;           // a turning card's face comes round here
constexpr int cardUpFrame = 21;               // and it rests face up here
constexpr int markOkEndFrame = 10;
constexpr int resultOkEndFrame = 21, resultNoEndFrame = 41;
constexpr int clearCallFrame = 15;
constexpr int countdownEndFrame = 86;

const MatchLevel& levelRow(int level) {
  return matchLevels[std::clamp(level, 1, matchLevelMaxNum) - 1];
}

// A card back as it lies face down: the card, its symbol, its glow and its marker on frame 1.
void faceDown(Clip& card) {
  card.gotoAndStop(1);
  card.child("mc_card").gotoAndStop(1);
  card.child("mc_object").gotoAndStop(1);
  card.child("mc_effect").gotoAndStop(1);
  card.child("mc_oknoclip").gotoAndStop(1);
}

}  // namespace

int matchLevelPairs(int level) {
  return level >= 1 && level <= matchLevelMaxNum ? levelRow(level).pairs : 0;
}

int matchLevelSeconds(int level) {
  return level >= 1 && level <= matchLevelMaxNum ? levelRow(level).seconds : 0;
}

Clip& WorkshopScreen::matchCard(int k) {
  return clip_->child("mc_matchcard" + std::to_string(k));
}

int WorkshopScreen::matchCardSymbol(int k) const {
  const int p = matchCardSetViewMaxNum;
  if (k < 1 || k > 2 * p) return 0;
  const auto& deal = k <= p ? matchGameArray : matchGameArray_1;
  const auto i = static_cast<std::size_t>(k <= p ? k - 1 : k - p - 1);
  return i < deal.size() ? deal[i] : 0;
}

void WorkshopScreen::matchBuild() {
  matchCardXPosArray.assign(matchLevelMaxNum, {});
  matchCardYPosArray.assign(matchLevelMaxNum, {});
  for (int level = 1; level <= matchLevelMaxNum; ++level) {
    const MatchLevel& row = levelRow(level);
    auto& xs = matchCardXPosArray[static_cast<std::size_t>(level - 1)];
    auto& ys = matchCardYPosArray[static_cast<std::size_t>(level - 1)];
    for (int r = 0; r < row.rowCount; ++r)
      for (int c = 0; c < row.columnCount; ++c) {
        xs.push_back(row.columns[static_cast<std::size_t>(c)]);
        ys.push_back(row.rows[static_cast<std::size_t>(r)]);
      }
  }
  matchGameDupArraySet();

  for (int k = 1; k <= matchCardMaxNum; ++k) {
    Clip& card = matchCard(k);
    card.onRelease([this, k](stage::PointerEvent&) { mcMatchcardProc(k); });
    // The face comes round with the card's symbol from the deals.
    card.setFrameScript(cardTurnedFrame, [this, k, &card] {
      const int symbol = matchCardSymbol(k);
      Clip& object = card.child("mc_object");
      if (symbol < 1) return object.gotoAndStop(1);
      object.gotoAndStop(fmt::format("m{}", symbol));
    });
    // Whichever of two turned cards comes to rest first has the pair judged.
    card.setFrameScript(cardUpFrame, [this] {
      if (matchCardTouchNum < 2) return;
      matchCardTouchNum = 0;
      matchCardAnswerCheck();
    });
    card.child("mc_oknoclip").setFrameScript(markOkEndFrame, [this] { isClickNum = 0; });
  }
  Clip& result = clip_->child("mc_matchcardoknoclip");
  result.setFrameScript(resultOkEndFrame, [this] { matchCardLevelClearCheckProc(); });
  result.setFrameScript(resultNoEndFrame, [this] { matchCardWrongAnswerProc(); });
  clip_->child("mc_matchcleareffect").setFrameScript(clearCallFrame, [this] {
    matchCardLevelClearProc();
    matchCardGameLevelSet();
  });
  clip_->child("mc_matchgamecountclip").setFrameScript(countdownEndFrame, [this] { matchCardGameStart(); });
}

void WorkshopScreen::matchGameDupArraySet() {
  matchGameDupArray.assign(matchLevelMaxNum, {});
  matchGameDupArray_1.assign(matchLevelMaxNum, {});
  for (int level = 1; level <= matchLevelMaxNum; ++level)
    for (int s = 1; s <= matchLevelPairs(level); ++s) {
      matchGameDupArray[static_cast<std::size_t>(level - 1)].push_back(s);
      matchGameDupArray_1[static_cast<std::size_t>(level - 1)].push_back(s);
    }
}

void WorkshopScreen::matchGameStart() {
  isClickNum = 0;
  // The "always free" note would sit between the cards and the time bar, where the runs show.
  clip_->child("mc_free").setVisible(false);
  game::languageFrame(game, clip_->at("mc_matchgamecountclip.mc_panel.mc_textclip"));
  game::languageFrame(game, clip_->at("mc_matchcleareffect.mc_banner.mc_textclip"));
  matchCardGameLevelSet();
}

void WorkshopScreen::matchCardGameLevelSet() {
  if (isGameNum != 1) return;
  ++matchCardGameLevelNum;
  if (matchCardGameLevelNum > matchLevelMaxNum) {
    isAllClearNum = 1;
    cardWrongAnswerProc();
    return;
  }
  matchCardSetViewMaxNum = matchLevelPairs(matchCardGameLevelNum);
  cardGameTimerCountNum = matchLevelSeconds(matchCardGameLevelNum);
  matchCardSetProc();
}

void WorkshopScreen::matchCardSetProc() {
  const auto level = static_cast<std::size_t>(matchCardGameLevelNum - 1);
  for (int k = 1; k <= 2 * matchCardSetViewMaxNum; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    matchCard(k).setPos(matchCardXPosArray[level][i], matchCardYPosArray[level][i]);
  }
  matchGameCreationProc();
  matchCardFrontViewProc();
}

// Two independent random orders of the symbols 1..p: one for each half of the level's cards, so that
// every pair has one card in each half.
void WorkshopScreen::matchGameCreationProc() {
  if (isGameNum != 1) return;
  const auto level = static_cast<std::size_t>(matchCardGameLevelNum - 1);
  auto deal = [this](std::vector<int>& left, std::vector<int>& out) {
    out.clear();
    for (int n = 0; n < matchCardSetViewMaxNum && !left.empty(); ++n) {
      const auto i = std::min(static_cast<std::size_t>(std::floor(game.device.random01() * left.size())),
                              left.size() - 1);
      out.push_back(left[i]);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
  };
  deal(matchGameDupArray[level], matchGameArray);
  deal(matchGameDupArray_1[level], matchGameArray_1);
}

void WorkshopScreen::matchCardFrontViewProc() {
  for (int k = 1; k <= 2 * matchCardSetViewMaxNum; ++k) matchCard(k).gotoAndPlay(2);
  Clip& countdown = clip_->child("mc_matchgamecountclip");
  countdown.at("mc_panel.txt_level")
      .setText(game.stage.words().get("match.level", game.gameLanguage, matchCardGameLevelNum));
  countdown.gotoAndPlay(2);
}

// The countdown is over: the fronts turn down and the level's seconds start.
void WorkshopScreen::matchCardGameStart() {
  if (isGameNum != 1 || gameModeNum != 2) return;
  for (int k = 1; k <= 2 * matchCardSetViewMaxNum; ++k) {
    Clip& card = matchCard(k);
    card.gotoAndStop(1);
    card.child("mc_object").gotoAndStop(1);
  }
  cardGameTimerStart();
  isClickNum = 0;
}

void WorkshopScreen::mcMatchcardProc(int k) {
  game::focus0(game);
  if (k < 1 || k > 2 * matchCardSetViewMaxNum) return;
  Clip& card = matchCard(k);
  if (isClickNum != 0 || card.currentFrame() != 1 || isGameNum != 1 || matchCardTouchNum >= 2) return;
  card.gotoAndPlay(2);
  card.child("mc_effect").gotoAndPlay(2);
  game::gameEffectSound(game, 4);
  ++matchCardTouchNum;
  if (matchCardTouchNum == 1) {
    matchCardClipNum1 = k;
    matchCardSelectNum1 = matchCardSymbol(k);
  } else {
    isClickNum = 1;
    matchCardClipNum2 = k;
    matchCardSelectNum2 = matchCardSymbol(k);
  }
}

void WorkshopScreen::matchCardAnswerCheck() {
  if (isGameNum != 1) return;
  // The pair judged now: a found pair frees taps before its run ends, so the next pick may already
  // have taken the card numbers when the run's end puts these markers back.
  matchCardJudgedNum1 = matchCardClipNum1;
  matchCardJudgedNum2 = matchCardClipNum2;
  const bool same = matchCardSelectNum1 == matchCardSelectNum2;
  if (same)
    ++matchCardAnswerNum;
  else
    isClickNum = 1;
  const char* showing = same ? "ok" : "no";
  for (int k : {matchCardClipNum1, matchCardClipNum2}) {
    Clip& card = matchCard(k);
    card.child("mc_effect").gotoAndStop(1);
    card.child("mc_oknoclip").gotoAndPlay(showing);
  }
  clip_->child("mc_matchcardoknoclip").gotoAndPlay(showing);
  game::gameEffectSound(game, same ? 29 : 31);
}

void WorkshopScreen::matchCardLevelClearCheckProc() {
  if (isGameNum != 1) return;
  for (int k : {matchCardJudgedNum1, matchCardJudgedNum2})
    if (k >= 1 && k <= matchCardMaxNum) matchCard(k).child("mc_oknoclip").gotoAndStop(1);
  if (matchCardAnswerNum >= matchCardSetViewMaxNum) {
    matchCardAnswerNum = 0;
    cardGameTimerRemove();
    clip_->child("mc_matchcleareffect").gotoAndPlay(2);
    game::gameEffectSound(game, 56);
  } else {
    isClickNum = 0;
  }
}

void WorkshopScreen::matchCardWrongAnswerProc() {
  if (isGameNum != 1) return;
  for (int k : {matchCardClipNum1, matchCardClipNum2})
    if (k >= 1 && k <= matchCardMaxNum) faceDown(matchCard(k));
  isClickNum = 0;
}

void WorkshopScreen::matchCardLevelClearProc() {
  if (isGameNum != 1) return;
  matchBoardClear();
  clip_->child("mc_timerbar").setVisible(false);
  clip_->child("mc_matchgamecountclip").gotoAndStop(1);
}

void WorkshopScreen::matchBoardClear() {
  for (int k = 1; k <= matchCardMaxNum; ++k) {
    Clip& card = matchCard(k);
    faceDown(card);
    card.setPos(parkX, parkY);
  }
  matchGameArray.clear();
  matchGameArray_1.clear();
  matchCardTouchNum = 0;
  matchCardSelectNum1 = matchCardSelectNum2 = 0;
  matchCardClipNum1 = matchCardClipNum2 = 0;
  matchCardJudgedNum1 = matchCardJudgedNum2 = 0;
  matchCardAnswerNum = 0;
}

void WorkshopScreen::matchReset() {
  matchBoardClear();
  // A game that timed out may have left a run or the countdown under way: they rest empty again.
  clip_->child("mc_matchcardoknoclip").gotoAndStop(1);
  clip_->child("mc_matchgamecountclip").gotoAndStop(1);
  clip_->child("mc_matchcleareffect").gotoAndStop(1);
  clip_->child("mc_free").setVisible(true);
  matchCardGameLevelNum = 0;
  matchCardSetViewMaxNum = 0;
  matchGameDupArraySet();
}

}  // namespace sidegames
