#include "hub/daily_bonus.h"

#include <string>

#include "data/daily_bonus.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/daily_bonus.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "stage/text.h"

namespace hub {

using stage::Clip;

namespace {

Clip& gainClip(Clip& ladder, int day) {
  return ladder.child("mc_effect" + std::to_string(day));
}

}  // namespace

DailyBonusOverlay::DailyBonusOverlay(game::mainclip& game) : game_(game) {
  clip_ = game.art.create("dailybonusclip", "dailybonusMC");
  clip_->setFrameScript("dailybonus", [this] { arrived(); });
}

// Each opening starts afresh: the ladder, the pages and the gain clips come new with the frame.
void DailyBonusOverlay::arrived() {
  paid_ = false;
  Clip& next = clip_->child("btn_next");
  game::armButton(next, [this] { btnNext(); });
  next.setVisible(false);
  gameLanguageSet();
  Clip& ladder = clip_->child("mc_itemdp");
  for (int day = 1; day <= data::dailyBonusDayCount; ++day)
    gainClip(ladder, day).setFrameScript(20, [this] { received(); });
  dairyBonusItemSet();
}

void DailyBonusOverlay::dairyBonusItemSet() {
  const data::DailyBonusPosition today = rules::dailyBonusPosition(game_);
  const stage::Words& words = game_.stage.words();
  clip_->child("mc_itemdp").gotoAndStop(today.set);
  auto label = [&](const data::DailyBonusDay& d) {
    return words.get(d.labelKey, game_.gameLanguage, d.grant.amount);
  };
  for (int day = 1; day <= data::dailyBonusDayCount; ++day)
    clip_->child("txt_itemname" + std::to_string(day)).setText(label(*data::dailyBonusDay(today.set, day)));
  // The set's extra shows from the first day on, so that the player knows what the tenth brings.
  clip_->child("mc_specialitem").gotoAndStop("typ" + std::to_string(today.set));
  clip_->child("txt_specialitemname").setText(label(*data::dailyBonusSpecial(today.set)));
  dairyBonusReceiveCheck(today);
}

void DailyBonusOverlay::dairyBonusReceiveCheck(const data::DailyBonusPosition& today) {
  game_.dairyBonusReceiveNum = data::dailyBonusDay(today.set, today.day)->grant.amount;
  Clip& ladder = clip_->child("mc_itemdp");
  for (int day = 1; day < today.day; ++day) gainClip(ladder, day).gotoAndStop("done");
  gainClip(ladder, today.day).gotoAndPlay("go");
  game::gameEffectSound(game_, 8);
}

// Today's stamp has landed.
void DailyBonusOverlay::received() {
  if (paid_) return;
  paid_ = true;
  rules::dairyBonusReceiveProc(game_);
  clip_->child("btn_next").setVisible(true);
}

void DailyBonusOverlay::btnNext() {
  game::focus0(game_);
  game::gameEffectSound(game_, 1);
  Clip& pages = clip_->child("mc_textclip");
  if (pages.currentFrame() == 1) {
    pages.gotoAndStop(2);
    gameLanguageSet();
    return;
  }
  close();
}

void DailyBonusOverlay::gameLanguageSet() {
  game::languageFrame(game_, clip_->at("mc_textclip.mc_text"));
}

void DailyBonusOverlay::close() {
  game::gameBgSoundPlay(game_, 1);
  game::dailybonusMCClose(game_);
}

bool DailyBonusOverlay::back(game::mainclip&) {
  // Leaving must not cost the day: its reward is paid even when the stamp is still on its way.
  if (!paid_) received();
  close();
  return true;
}

}  // namespace hub
