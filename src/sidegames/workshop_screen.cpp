/*
 * Runs what the two card games share: the choice between them, the two one-second clocks and the
 * way a game ends. A tap on a choice goes through mcSelectProc and gameSet into the chosen game.
 * In the memory game the view clock counts up while the cards are shown, then hands over to the
 * game clock, which counts down. The endings handled here meet in cardWrongAnswerProc, which pays
 * the reward, and gameSelectMenuSet later brings the choice back. Two shared flags steer this: the
 * clocks and the judging of picks ask for isGameNum 1, and a nonzero isClickNum makes the memory
 * game refuse a pick.
 */
#include "sidegames/workshop_screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace sidegames {

namespace {

constexpr int timerBarMaxNum = 50;  // the time bar's frames 1..50; "zero" shows none left
constexpr int memoryTutorial = 26;
constexpr int matchTutorial = 27;

// Tutorial n is entry n - 1 of the saved list, and 0 there means not yet seen. A number beyond the
// list counts as not pending, and so does every tutorial while one is already running.
bool tutorialPending(const game::mainclip& game, int n) {
  const auto i = static_cast<std::size_t>(n - 1);
  return i < game.tutorialDataInfoArray.size() && game.tutorialDataInfoArray[i] == 0 &&
         game.isTutorialModeNum == 0;
}

}  // namespace

// The order matters: the buttons and both build steps need the clip, and varInit comes last
// because its resets use the clocks and the cards.
WorkshopScreen::WorkshopScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip13", "menuMC13");
  // The two clocks are made once, here; afterwards they are only started, stopped and reset.
  cardViewProgressTimer_ = std::make_unique<stage::Timer>(g.stage, 1000, 9999999);
  cardGameTimer_ = std::make_unique<stage::Timer>(g.stage, 1000, 9999999);
  game::armButton(clip_->child("btn_map"), [this] { btnMap(); });
  game::armButton(clip_->child("mc_select1"), [this] { mcSelectProc(1); });
  game::armButton(clip_->child("mc_select2"), [this] { mcSelectProc(2); });
  memoryBuild();
  matchBuild();
  varInit();
}

// Defined here and not in the header, where stage::Timer is only declared: unique_ptr needs the
// full type to destroy it.
WorkshopScreen::~WorkshopScreen() = default;

void WorkshopScreen::open(game::mainclip& g) {
  gameLanguageWorkshopSet();
  varInit();
  game::topUiPlusShow(g, false);
  stage::Clip& s = *clip_;
  s.child("mc_viewcardclip").setVisible(false);
  for (int k = 1; k <= memoryCardMaxNum; ++k)
    s.at("mc_selectviewcardclip.mc_viewcard" + std::to_string(k)).setVisible(false);
  s.child("mc_selectcardclip").setVisible(false);
  s.child("mc_timerbar").setVisible(false);
  // Opening a tutorial sets the tutorial mode, so at most one of the two opens here.
  if (g.tutoMCOpen && tutorialPending(g, memoryTutorial)) g.tutoMCOpen(g, memoryTutorial);
  if (g.tutoMCOpen && tutorialPending(g, matchTutorial)) g.tutoMCOpen(g, matchTutorial);
}

// Both clocks must stop here, or a tick could still turn cards or end a game with a reward after
// the player has left.
void WorkshopScreen::leave(game::mainclip& g) {
  game::topUiPlusShow(g, true);
  cardViewTimerRemove();
  cardGameTimerRemove();
}

// The back key leaves only from the choice, while the map button shows; during a game it does nothing.
bool WorkshopScreen::backOverMap(game::mainclip& g) {
  game::focus0(g);
  if (!clip_->child("btn_map").visible()) return true;
  leave(g);
  game::menuProc(g, 1);
  return true;
}

// Brings both games back to their state before any play.
void WorkshopScreen::varInit() {
  isGameNum = 0;
  gameModeNum = 0;
  isAllClearNum = 0;
  cardGameTimerCountNum = 0;
  cardViewMaxCount = 0;
  memoryReset();
  matchReset();
  matchGameDupArraySet();
}

// Frame 2 holds the English text; every other language setting gets frame 1.
void WorkshopScreen::gameLanguageWorkshopSet() {
  const int frame = game.gameLanguage == "en" ? 2 : 1;
  for (const char* button : {"mc_select1", "mc_select2"})
    clip_->at(std::string(button) + ".mc_textclip").gotoAndStop(frame);
}

// The flag and the mode are set before gameSet, since cardViewTimerStart does nothing unless
// isGameNum is 1 and cardGameTimerStart picks its seconds by gameModeNum. Hiding btn_map also
// turns off the back key.
void WorkshopScreen::mcSelectProc(int mode) {
  game::focus0(game);
  for (const char* c : {"btn_map", "mc_select1", "mc_select2"}) clip_->child(c).setVisible(false);
  isGameNum = 1;
  gameModeNum = mode;
  gameSet(mode);
  game::gameEffectSound(game, 7);
}

void WorkshopScreen::gameSet(int mode) {
  clip_->child("mc_timerbar").setVisible(false);
  if (mode == 1) {
    memoryGameStart();
  } else if (mode == 2) {
    // The memory game clears this flag in cardViewTimerStart, which the pairs game's branch does
    // not go through here.
    isClickNum = 0;
    matchGameStart();
  }
}

// The count must be 0 on entry, which memoryReset sees to. With 3 cards, ticks 1 to 3 each turn
// one card, and tick 4 passes the maximum and opens the answering.
void WorkshopScreen::cardViewTimerStart() {
  if (isGameNum != 1) return;
  isClickNum = 0;
  cardViewProgressTimer_->onTick([this] {
    ++cardViewTimerCountNum;
    cardViewSetProc();
    if (cardViewTimerCountNum > cardViewMaxCount) cardViewTimerEnd();
  });
  cardViewProgressTimer_->start();
}

void WorkshopScreen::cardViewTimerRemove() {
  cardViewProgressTimer_->onTick({});
  cardViewProgressTimer_->reset();
}

// A level that starts with N seconds shows N .. 1 on the bar, "zero" for one second, and ends on tick N + 1.
void WorkshopScreen::cardGameTimerStart() {
  // Three seconds a card: 9 for the first level's 3 cards, 39 for the last level's 13. For the
  // pairs game the count must already be set before the call.
  if (gameModeNum == 1) cardGameTimerCountNum = 3 * cardViewMaxCount;
  stage::Clip& bar = clip_->child("mc_timerbar");
  bar.setVisible(true);
  if (cardGameTimerCountNum >= 1)
    bar.gotoAndStop(std::min(cardGameTimerCountNum, timerBarMaxNum));
  else
    bar.gotoAndStop("zero");
  cardGameTimer_->onTick([this] {
    --cardGameTimerCountNum;
    stage::Clip& b = clip_->child("mc_timerbar");
    if (cardGameTimerCountNum >= 1)
      b.gotoAndStop(std::min(cardGameTimerCountNum, timerBarMaxNum));
    else if (cardGameTimerCountNum == 0)
      b.gotoAndStop("zero");
    else
      cardGameTimerEnd();
  });
  cardGameTimer_->start();
}

// Leaves the remaining seconds in cardGameTimerCountNum. One ending calls this several times over,
// so it has to bear being repeated.
void WorkshopScreen::cardGameTimerRemove() {
  cardGameTimer_->onTick({});
  cardGameTimer_->reset();
}

// isGameNum drops first, so a card still turning over is ignored by cardAnswerCheck and cannot
// lead to a second reward after time is up.
void WorkshopScreen::cardGameTimerEnd() {
  isGameNum = 0;
  if (gameModeNum == 1) clip_->child("mc_answereffect").stop();
  cardGameTimerRemove();
  cardWrongAnswerProc();
}

// Despite its name, this also runs for time up and for an all clear. gameModeNum must still hold
// the game's mode here, as it selects the reward row.
void WorkshopScreen::cardWrongAnswerProc() {
  cardGameTimerRemove();
  isClickNum = 1;
  gameRewardProc(gameModeNum);
}

// Any mode other than 1 or 2 resets neither game and only brings back the choice.
void WorkshopScreen::gameSelectMenuSet(int mode) {
  if (mode == 1) {
    memoryReset();
    cardGameTimerCountNum = 0;
    // A time-out stops the marker wherever it stood: it goes back out of view here.
    stage::Clip& marker = clip_->child("mc_answereffect");
    marker.setPos(-100, -100);
    marker.gotoAndStop(1);
  } else if (mode == 2) {
    matchReset();
    matchGameDupArraySet();
  }
  for (const char* c : {"mc_select1", "mc_select2", "btn_map", "mc_free"}) clip_->child(c).setVisible(true);
  clip_->child("mc_timerbar").setVisible(false);
  gameModeNum = 0;
  isAllClearNum = 0;
}

void WorkshopScreen::tutorialChoiceHide() {
  for (const char* c : {"btn_map", "mc_select1", "mc_select2"}) clip_->child(c).setVisible(false);
}

// Starts no clock and deals no symbols, so this is only a picture; gameSelectMenuSet(1) clears it
// away through memoryReset.
void WorkshopScreen::tutorialMemoryViewSet() {
  tutorialChoiceHide();
  stage::Clip& row = clip_->child("mc_viewcardclip");
  row.setVisible(true);
  for (int k = 1; k <= memoryCardMaxNum; ++k) {
    stage::Clip& card = row.child("mc_viewcard" + std::to_string(k));
    card.setVisible(k <= 3);
    if (k > 3) continue;
    // Frame 11 carries the script that shows a dealt symbol. With no symbols dealt it leaves
    // mc_object alone, so the label set next stays.
    card.gotoAndStop(11);
    card.child("mc_object").gotoAndStop(fmt::format("m{}", k));
  }
  clip_->child("mc_selectcardclip").setVisible(true);
}

// Same way out as the back key, with a sound added.
void WorkshopScreen::btnMap() {
  game::focus0(game);
  leave(game);
  game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

}  // namespace sidegames
