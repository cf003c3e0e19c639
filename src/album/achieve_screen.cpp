// The achievements screen: its opening and leaving, the kind strip and the steps of the kind shown, the
// receipt of a step's reward, and the icon to the collection.
#include "album/achieve_screen.h"

#include <string>

#include "album/achieve_rules.h"
#include "data/achievements.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "widgets/drag_list.h"

namespace album {

namespace {

using stage::Clip;

// The strip slides sideways between these x, at this y.
constexpr double stripFrom = -210, stripTo = 0, stripY = 417;
constexpr int tutorialAchieve = 12;  // the screen's own introduction
constexpr int achieveMenu = 8, collectionMenu = 9;

}  // namespace

AchieveScreen::AchieveScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip8", "menuMC8");
  Clip& strip = clip_->child("mc_menuclip");
  strip.setPos(stripTo, stripY);
  menuClip_ = std::make_unique<widgets::DragList>(strip, widgets::DragList::Axis::Horizontal, stripFrom,
                                                  stripTo, stripY);
  wire();
}

AchieveScreen::~AchieveScreen() = default;

Clip& AchieveScreen::row(int step) {
  return clip_->child("mc_achieveviewclip" + std::to_string(step));
}

void AchieveScreen::wire() {
  Clip& s = *clip_;
  Clip& icon = s.child("mc_category2");
  game::armMenuSlide(icon, game::MenuSlide::Collection, *this);
  icon.onPress(
      [this, &icon](stage::PointerEvent&) { game::pressMenuSlide(game, icon, *this, collectionMenu); });
  game::armButton(s.child("btn_map"), [this] { btnMap(); });
  // The kind buttons answer a tap on the release; a press or release that drags the strip selects nothing.
  Clip& strip = s.child("mc_menuclip");
  for (int kind = 1; kind <= data::currentAchieveKindsMaxNum; ++kind)
    menuClip_->armSlot(
        strip.child("btn_blank" + std::to_string(kind)), kind,
        [this](int k) {
          achieveMenuSet(k);
          game::gameEffectSound(game, 3);
        },
        [this] { game::focus0(game); }, [this] { game::focus0(game); });
  for (int step = 1; step <= data::currentAchieveStepMaxNum; ++step)
    game::armButton(row(step).child("btn_receive"), [this, step] { btnReceiveProc(step); });
}

void AchieveScreen::open(game::mainclip&) {
  varInit();
}

void AchieveScreen::varInit() {
  gameLanguageAchieveSet();
  if (game.tutorialDataInfoArray.size() > tutorialAchieve - 1 &&
      game.tutorialDataInfoArray[tutorialAchieve - 1] == 0 && game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, tutorialAchieve);
  achieveMenuSet(1);
  menuClip_->listen();
}

// The strip's drag ends, and an icon still sliding when the screen goes another way opens nothing later.
void AchieveScreen::leave(game::mainclip&) {
  menuClip_->stop();
  clip_->child("mc_category2").gotoAndStop(1);
}

void AchieveScreen::gameLanguageAchieveSet() {
  game::languageFrame(game, clip_->child("mc_textclip"));
  game::languageFrame(game, clip_->at("mc_category2.mc_menuicon"));
}

void AchieveScreen::mcMenuclipMove(int menu) {
  leave(game);
  // An icon that slid on after another way replaced the screen (the top bar's plus buttons) opens nothing.
  if (game.gameMenuNum != achieveMenu) return;
  game::menuProc(game, menu);
}

void AchieveScreen::achieveMenuSet(int kind) {
  if (kind < 1 || kind > data::currentAchieveKindsMaxNum) return;
  Clip& strip = clip_->child("mc_menuclip");
  for (int k = 1; k <= data::currentAchieveKindsMaxNum; ++k)
    strip.child("mc_dpbg" + std::to_string(k)).gotoAndStop(1);
  strip.child("mc_dpbg" + std::to_string(kind)).gotoAndStop(2);
  achieveMenuNum = kind;
  achieveViewProc(kind);
}

void AchieveScreen::achieveViewProc(int kind) {
  const auto table = data::achieveKind(kind);
  if (!table) return;
  const stage::Words& words = game.stage.words();
  const std::string& language = game.gameLanguage;
  clip_->child("txt_kindname").setText(words.get(table->nameKey, language));
  const std::int64_t count = achieveProgress(game, kind);
  for (int step = 1; step <= data::currentAchieveStepMaxNum; ++step) {
    const data::AchieveStep& goal = table->steps[static_cast<std::size_t>(step - 1)];
    const AchieveStepState state = achieveStepState(game, kind, step);
    Clip& r = row(step);
    r.child("mc_dp").gotoAndStop(kind);
    r.child("txt_name").setText(achieveTaskText(words, language, kind, goal.target));
    r.child("txt_challengenum").setText(std::to_string(goal.target));
    Clip& reward = r.child("mc_rewardclip");
    reward.setVisible(state != AchieveStepState::Received);
    if (state == AchieveStepState::Received)
      r.child("txt_currentnum").setText(words.get("achieve.state.done", language));
    else if (state == AchieveStepState::Locked)
      r.child("txt_currentnum").setText(words.get("achieve.state.preparing", language));
    else
      r.child("txt_currentnum").setText(std::to_string(count));
    if (state != AchieveStepState::Received) {
      game::languageFrame(game, reward.child("mc_textclip"));
      reward.child("mc_rewardtyp").gotoAndStop(static_cast<int>(goal.reward.kind));
      reward.child("txt_rewardnum").setText(std::to_string(goal.reward.amount));
    }
    Clip& button = r.child("btn_receive");
    button.gotoAndStop(static_cast<int>(state));
    game::languageFrame(game, button.child("mc_textclip"));
  }
}

// Only a button that shows the step to receive answers. One whose step has gone by since it was drawn
// (pressed again before the save's reply, or after a reply that was not "ok") pays nothing and shows the kind
// as it is.
void AchieveScreen::btnReceiveProc(int step) {
  game::focus0(game);
  if (row(step).child("btn_receive").currentFrame() != static_cast<int>(AchieveStepState::Receivable)) return;
  if (!achieveRewardReceiveProc(game, achieveMenuNum, step)) {
    achieveViewProc(achieveMenuNum);
    return;
  }
  game::gameEffectSound(game, 56);
}

void AchieveScreen::btnMap() {
  game::focus0(game);
  leave(game);
  if (game.mapStoreMenuNum != 1)
    closeOverDay();
  else
    game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

void AchieveScreen::closeOverDay() {
  game::menuMCClose(game, game.gameMenuNum);
  game.recordCollectionMenuNum = 0;
}

// Over a day the back key goes back to the scene as the map button does, without its sound.
bool AchieveScreen::backOverDay(game::mainclip& g) {
  leave(g);
  closeOverDay();
  return true;
}

}  // namespace album
