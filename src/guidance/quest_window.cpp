/*
 * Drives the quest pop-up as a small page machine on one clip. questMCOpen attaches the clip, and
 * show moves it to a labelled frame and runs that page's setter. The setters read the quest fields
 * of mainclip to fill the texts, then arm buttons whose handlers run a quest proc, close the
 * window or show another page. Opening and closing also set and clear isQuestModeNum, so a page is
 * left for good through questMCClose.
 */
#include "guidance/quest_window.h"

#include <algorithm>
#include <functional>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "guidance/quest.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace guidance {

using stage::Clip;

namespace {

// Null when questMC is empty or holds another kind of object; opening and closing then do nothing.
QuestWindow* windowOf(game::mainclip& game) {
  return dynamic_cast<QuestWindow*>(game.questMC);
}

// A button of the window: on its release the focus comes back to the game, then fn.
void arm(game::mainclip& game, Clip& button, std::function<void()> fn) {
  game::armReleaseButton(button, [&game, fn = std::move(fn)] {
    game::focus0(game);
    fn();
  });
}

}  // namespace

QuestWindow::QuestWindow(game::mainclip& game) : game_(game) {
  clip_ = game.art.create("questclip", "questMC");
}

std::string QuestWindow::words(const std::string& key) const {
  return game_.stage.words().get(key, game_.gameLanguage);
}

void QuestWindow::caption(const std::string& button, const std::string& key) {
  clip_->at(button + ".txt_name").setText(words(key));
}

// The clip moves first, so that the setter works on the children of the frame just entered. An
// unlisted label still moves the clip but arms no buttons.
void QuestWindow::show(const std::string& label) {
  clip_->gotoAndStop(label);
  if (label == "quest") return offerSet();
  if (label == "questcheck") return checkSet();
  if (label == "questend") return endSet();
  if (label == "questcancel") return cancelSet();
  if (label == "questcanceldone") return cancelDoneSet();
}

// The reward box: the currency's icon and the amount.
void QuestWindow::rewardBox(const std::string& name) {
  Clip& box = clip_->child(name);
  const int typ = game_.questRewardTypNum;
  // A currency outside 1 to 4 falls back to the first icon.
  box.at("mc_rewardtyp.mc_icon").gotoAndStop(typ >= 1 && typ <= 4 ? typ : 1);
  box.child("txt_rewardnum").setText(std::to_string(game_.questRewardNum));
}

void QuestWindow::offerSet() {
  for (const char* name : {"btn_conduct", "btn_noconduct", "mc_rewardclip"})
    clip_->child(name).setVisible(false);
  caption("btn_conduct", "quest.button.accept");
  caption("btn_noconduct", "quest.button.decline");
  arm(game_, clip_->child("btn_next"), [this] {
    ++game_.questScreenCheckCount;
    offerPage();
    game::gameEffectSound(game_, 5);
  });
  arm(game_, clip_->child("btn_conduct"), [this] {
    questAcceptProc(game_, 1);
    questMCClose(game_);
    game::gameEffectSound(game_, 1);
  });
  arm(game_, clip_->child("btn_noconduct"), [this] {
    questAcceptProc(game_, 2);
    questMCClose(game_);
    game::gameEffectSound(game_, 1);
  });
  offerPage();
}

// The script index is clamped to 1..3, while the last page is judged on the raw count. With
// questScreenNum 3, counts 1 and 2 show Next; count 3 swaps it for accept, decline, the reward and
// the quest's name.
void QuestWindow::offerPage() {
  const int n = std::clamp(game_.questScreenCheckCount, 1, 3);
  clip_->child("txt_script").setText(game_.questScript[static_cast<std::size_t>(n)]);
  const bool last = game_.questScreenCheckCount >= game_.questScreenNum;
  clip_->child("btn_next").setVisible(!last);
  clip_->child("btn_conduct").setVisible(last);
  clip_->child("btn_noconduct").setVisible(last);
  clip_->child("mc_rewardclip").setVisible(last);
  clip_->child("txt_name").setText(last ? game_.questChallengeName : "");
  if (last) rewardBox("mc_rewardclip");
}

void QuestWindow::checkSet() {
  const int kind = game_.questTypNum;
  const int goal = game_.questChallengeNum;
  clip_->child("txt_script2")
      .setText(questCheckScriptProc(game_.stage.words(), kind, goal, game_.gameLanguage));
  clip_->child("txt_name2").setText(game_.questChallengeName);
  // For kinds 7 and 8 the goal picks the text line instead of an amount to reach, so no count is
  // shown. Another kind with progress 4 and goal 10 reads "4 / 10".
  const bool themed = kind == 7 || kind == 8;
  clip_->child("txt_num2")
      .setText(themed ? "" : std::to_string(game_.questProgressNum) + " / " + std::to_string(goal));
  game::languageFrame(game_, clip_->at("btn_cancel.mc_textclip"));
  arm(game_, clip_->child("btn_yes2"), [this] {
    questMCClose(game_);
    game::gameEffectSound(game_, 1);
  });
  arm(game_, clip_->child("btn_cancel"), [this] {
    show("questcancel");
    game::gameEffectSound(game_, 1);
  });
}

void QuestWindow::endSet() {
  clip_->child("txt_script3")
      .setText(questDoneScriptProc(game_.stage.words(), game_.questTypNum, game_.questChallengeNum,
                                   game_.gameLanguage));
  clip_->child("txt_name3").setText(game_.questChallengeName);
  rewardBox("mc_rewardclip3");
  clip_->child("mc_effect").gotoAndPlay(2);
  arm(game_, clip_->child("btn_yes3"), [this] {
    clip_->child("mc_effect").gotoAndStop(1);
    questDoneProc(game_);
    questMCClose(game_);
    game::gameEffectSound(game_, 6);
  });
}

void QuestWindow::cancelSet() {
  game::languageFrame(game_, clip_->child("mc_textclip4"));
  arm(game_, clip_->child("btn_yes4"), [this] {
    // The quest is given up here, before the confirmation page appears; that page's button only
    // closes the window.
    questCancelProc(game_);
    game::gameEffectSound(game_, 6);
    show("questcanceldone");
  });
  arm(game_, clip_->child("btn_no4"), [this] {
    game::gameEffectSound(game_, 6);
    show("questcheck");
  });
}

void QuestWindow::cancelDoneSet() {
  game::languageFrame(game_, clip_->child("mc_textclip5"));
  arm(game_, clip_->child("btn_yes5"), [this] {
    questMCClose(game_);
    game::gameEffectSound(game_, 6);
  });
}

// Returns true even on pages that ignore the key, so the offer and the cancel question have to be
// answered with their buttons. On the reward page it takes the same steps as btn_yes3, without the
// sound.
bool QuestWindow::back(game::mainclip& game) {
  const std::string label = clip_->currentLabel();
  if (clip_->currentFrame() == 3 || label == "questcheck") {
    questMCClose(game);
  } else if (clip_->currentFrame() == 4 || label == "questend") {
    clip_->child("mc_effect").gotoAndStop(1);
    questDoneProc(game);
    questMCClose(game);
  }
  return true;
}

void questMCOpen(game::mainclip& game, const std::string& label) {
  QuestWindow* window = windowOf(game);
  if (!window) return;
  game.mc_storyloadclip->addChild(window->clipPtr());
  game.isQuestModeNum = 1;
  window->show(label);
}

// Rewinds and detaches the clip but leaves questMC alone, so the same window can be opened again.
void questMCClose(game::mainclip& game) {
  QuestWindow* window = windowOf(game);
  if (!window) return;
  window->clip().gotoAndStop(1);
  window->clip().removeFromParent();
  game.isQuestModeNum = 0;
}

}  // namespace guidance
