// The memory game: a row of face-down cards shows its symbols one at a time, and the player taps the same
// symbols in the same order on the panel of fourteen, against the clock. Each level adds a card, 3 to 13.
#include <cmath>
#include <string>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "sidegames/workshop_screen.h"
#include "stage/clip.h"

namespace sidegames {

namespace {

constexpr int memoryFirstCardNum = 3;
constexpr int cardFaceFrame = 11;    // a turned card shows its symbol here
constexpr int cardCheckFrame = 15;   // a picked card is judged here
constexpr int markerOkEndFrame = 9;  // the marker's "ok" showing ends here, its "no" showing on 18
constexpr int markerNoEndFrame = 18;
constexpr int clearEndFrame = 15;  // the level-clear effect leads on here
// The marker stands this far from the place of the view card it judges: over the picked card below it.
constexpr double markerDx = 77, markerDy = 164;

std::string symbolLabel(int symbol) {
  return "m" + std::to_string(symbol);
}

}  // namespace

void WorkshopScreen::memoryBuild() {
  stage::Clip& s = *clip_;
  for (int k = 1; k <= memorySymbolNum; ++k)
    game::armReleaseButton(s.at("mc_selectcardclip.btn_blank" + std::to_string(k)),
                           [this, k] { mcSelectcardclipBtnBlankProc(k); });
  for (int k = 1; k <= memoryCardMaxNum; ++k) {
    const std::string name = "mc_viewcard" + std::to_string(k);
    stage::Clip& view = s.at("mc_viewcardclip." + name);
    view.setFrameScript(cardFaceFrame, [this, &view, k] {
      view.stop();
      const auto i = static_cast<std::size_t>(k - 1);
      if (i < cardViewMemoryNumArray.size())
        view.child("mc_object").gotoAndStop(symbolLabel(cardViewMemoryNumArray[i]));
    });
    stage::Clip& picked = s.at("mc_selectviewcardclip." + name);
    picked.setFrameScript(cardFaceFrame, [this, &picked] {
      if (cardSelectNum >= 1) picked.child("mc_object").gotoAndStop(symbolLabel(cardSelectNum));
    });
    picked.setFrameScript(cardCheckFrame, [this, &picked] {
      picked.stop();
      cardAnswerCheck(cardSelectCountNum, cardSelectNum);
    });
  }
  stage::Clip& marker = s.child("mc_answereffect");
  marker.setFrameScript(markerOkEndFrame, [&marker] {
    marker.setPos(-100, -100);
    marker.gotoAndStop(1);
  });
  marker.setFrameScript(markerNoEndFrame, [this, &marker] {
    cardWrongAnswerProc();
    marker.setPos(-100, -100);
    marker.gotoAndStop(1);
  });
  stage::Clip& clear = s.child("mc_cleareffect");
  clear.setFrameScript(clearEndFrame, [this, &clear] {
    clear.gotoAndStop(1);
    gameLeveSet(gameModeNum);
  });
}

void WorkshopScreen::memoryGameStart() {
  cardViewMaxCount = memoryFirstCardNum;
  // As in the pairs game, the "always free" note leaves the bench while the game runs.
  clip_->child("mc_free").setVisible(false);
  stage::Clip& row = clip_->child("mc_viewcardclip");
  row.setVisible(true);
  for (int k = 1; k <= memoryCardMaxNum; ++k)
    row.child("mc_viewcard" + std::to_string(k)).setVisible(k <= cardViewMaxCount);
  for (int k = 1; k <= memorySymbolNum; ++k)
    clip_->at("mc_selectcardclip.btn_blank" + std::to_string(k)).setVisible(true);
  cardViewMemoryNumSetProc();
  cardViewTimerStart();
}

// Card k shows its symbol from second k to second k + 1 of the level; the answers start at second n + 1.
void WorkshopScreen::cardViewSetProc() {
  if (isGameNum != 1) return;
  stage::Clip& row = clip_->child("mc_viewcardclip");
  for (int k = 1; k <= cardViewMaxCount; ++k) {
    stage::Clip& card = row.child("mc_viewcard" + std::to_string(k));
    card.gotoAndStop(1);
    card.child("mc_object").gotoAndStop(1);
  }
  const int t = cardViewTimerCountNum;
  if (t >= 1 && t <= cardViewMaxCount) {
    stage::Clip& card = row.child("mc_viewcard" + std::to_string(t));
    if (card.visible()) card.gotoAndPlay(2);
    game::gameEffectSound(game, 5);
  }
}

void WorkshopScreen::cardViewTimerEnd() {
  cardViewTimerRemove();
  stage::Clip& row = clip_->child("mc_viewcardclip");
  for (int k = 1; k <= cardViewMaxCount; ++k) {
    stage::Clip& card = row.child("mc_viewcard" + std::to_string(k));
    card.gotoAndStop(1);
    card.child("mc_object").gotoAndStop(1);
  }
  clip_->child("mc_selectcardclip").setVisible(true);
  cardViewSeletReady();
  cardGameTimerStart();
}

// Symbols are drawn independently for each position, so they may repeat, side by side too.
void WorkshopScreen::cardViewMemoryNumSetProc() {
  cardViewMemoryNumArray.clear();
  for (int k = 1; k <= cardViewMaxCount; ++k)
    cardViewMemoryNumArray.push_back(1 +
                                     static_cast<int>(std::floor(game.device.random01() * memorySymbolNum)));
}

void WorkshopScreen::cardViewSeletReady() {
  ++cardSelectCountNum;
  if (cardSelectCountNum >= 1 && cardSelectCountNum <= memoryCardMaxNum)
    clip_->at("mc_viewcardclip.mc_viewcard" + std::to_string(cardSelectCountNum) + ".mc_effect")
        .gotoAndPlay(2);
  if (cardSelectNum >= 1 && cardSelectNum <= memorySymbolNum)
    clip_->at("mc_selectcardclip.btn_blank" + std::to_string(cardSelectNum)).setVisible(true);
}

// Every tap hides its button, taken or not: one that comes while a pick is judged, or during the level-clear
// effect, stays hidden until the next level deals its cards (only the last taken pick's button comes back for
// the next position).
void WorkshopScreen::mcSelectcardclipBtnBlankProc(int k) {
  game::focus0(game);
  clip_->at("mc_selectcardclip.btn_blank" + std::to_string(k)).setVisible(false);
  const int p = cardSelectCountNum;
  if (p < 1 || p > cardViewMaxCount || p > memoryCardMaxNum) return;
  const bool waiting =
      clip_->at("mc_viewcardclip.mc_viewcard" + std::to_string(p) + ".mc_effect").currentFrame() > 1;
  if (!waiting || isClickNum != 0 || isGameNum != 1) return;
  game::gameEffectSound(game, 4);
  isClickNum = 1;
  cardSelectProc(k);
}

void WorkshopScreen::cardSelectProc(int k) {
  cardSelectNum = k;
  stage::Clip& picked = clip_->at("mc_selectviewcardclip.mc_viewcard" + std::to_string(cardSelectCountNum));
  picked.setVisible(true);
  picked.gotoAndPlay(2);
}

void WorkshopScreen::cardAnswerCheck(int position, int symbol) {
  if (isGameNum != 1) return;
  const auto i = static_cast<std::size_t>(position - 1);
  if (position < 1 || i >= cardViewMemoryNumArray.size()) return;
  stage::Clip& view = clip_->at("mc_viewcardclip.mc_viewcard" + std::to_string(position));
  stage::Clip& marker = clip_->child("mc_answereffect");
  view.gotoAndStop(cardFaceFrame);
  marker.setPos(view.x() + markerDx, view.y() + markerDy);
  if (symbol == cardViewMemoryNumArray[i]) {
    marker.gotoAndPlay("ok");
    view.child("mc_effect").gotoAndStop(1);
    ++cardAnswerNum;
    cardLevelClearCheckProc();
    isClickNum = 0;
    game::gameEffectSound(game, 29);
  } else {
    // One slip ends the game: the asked symbol shows, and the marker's "no" leads to the reward.
    cardGameTimerRemove();
    marker.gotoAndPlay("no");
    game::gameEffectSound(game, 31);
  }
}

void WorkshopScreen::cardLevelClearCheckProc() {
  if (cardAnswerNum >= cardViewMaxCount && isGameNum == 1) {
    cardGameTimerRemove();
    clip_->child("mc_cleareffect").gotoAndPlay(2);
    game::gameEffectSound(game, 60);
  } else {
    cardViewSeletReady();
  }
}

void WorkshopScreen::gameLeveSet(int mode) {
  if (isGameNum != 1 || cardViewMaxCount > memoryCardMaxNum || mode != 1) return;
  memoryReset();
  ++cardViewMaxCount;
  if (cardViewMaxCount <= memoryCardMaxNum) {
    stage::Clip& row = clip_->child("mc_viewcardclip");
    row.setVisible(true);
    for (int k = 1; k <= memoryCardMaxNum; ++k)
      row.child("mc_viewcard" + std::to_string(k)).setVisible(k <= cardViewMaxCount);
    cardViewMemoryNumSetProc();
    cardViewTimerStart();
  } else {
    isAllClearNum = 1;
    cardWrongAnswerProc();
  }
}

void WorkshopScreen::memoryReset() {
  cardViewTimerRemove();
  cardViewTimerCountNum = 0;
  cardSelectCountNum = 0;
  cardSelectNum = 0;
  cardAnswerNum = 0;
  isClickNum = 0;
  cardViewMemoryNumArray.clear();
  stage::Clip& s = *clip_;
  for (int k = 1; k <= memoryCardMaxNum; ++k) {
    const std::string name = "mc_viewcard" + std::to_string(k);
    stage::Clip& view = s.at("mc_viewcardclip." + name);
    view.gotoAndStop(1);
    view.child("mc_object").gotoAndStop(1);
    view.child("mc_effect").gotoAndStop(1);
    stage::Clip& picked = s.at("mc_selectviewcardclip." + name);
    picked.gotoAndStop(1);
    picked.child("mc_object").gotoAndStop(1);
    picked.setVisible(false);
  }
  for (int k = 1; k <= memorySymbolNum; ++k)
    s.at("mc_selectcardclip.btn_blank" + std::to_string(k)).setVisible(true);
  for (const char* c : {"mc_viewcardclip", "mc_selectcardclip", "mc_timerbar"}) s.child(c).setVisible(false);
}

}  // namespace sidegames
