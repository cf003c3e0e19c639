/*
 * Builds the options menu on one clip whose three tabs are panels shown one at a time. The
 * constructor arms the buttons once; each opening then sets texts, switches and volumes again from
 * the game state. Switches and volume buttons take a clip's current frame as the present setting,
 * move it and save the result, so the frames must match the state before the player presses. A
 * rename only starts here, with a price check and a dialog; once the server has taken the name,
 * optionAccountSet redraws the account tab.
 */
#include "hub/options.h"

#include <algorithm>
#include <cmath>

#include "game/local_store.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "hub/name_change.h"
#include "platform/device.h"
#include "rules/price_check.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace hub {

using stage::Clip;

namespace {

constexpr int tabCount = 3;
constexpr int volumeSteps = 10;  // step i is the volume i / 10

// The guide of tab 3 moves up and down only, between these heights, at this x.
constexpr double textPanelX = 52;
// Top and lowest are values of y for the panel's own position: it starts at 137 and moves up to
// -374 as the player reads on.
constexpr double textPanelTop = 137;
constexpr double textPanelLowest = -374;
constexpr int guideSections = 7;

// The step of a volume the screen can show, or 0 for any other volume.
int volumeStepOf(double volume) {
  // Compares with a tolerance because tenths are not exact in floating point: 0.7 gives step 7,
  // while 0 or 0.75 matches no step and gives 0.
  for (int i = 1; i <= volumeSteps; ++i)
    if (std::abs(volume - i / static_cast<double>(volumeSteps)) < 1e-9) return i;
  return 0;
}

// Has the signature mcSwitch expects of a save function, so that turning the music off can also
// stop the track now playing.
void saveBgSound(game::mainclip& game, int on) {
  // Music off is silence at once; music on waits for the next place that starts a track.
  if (on == 0 && game.isBgSoundNum != 0) game::gameBgSoundStop(game, game.isBgSoundNum);
  game::saveQuillaModeBgSoundNum(game, on);
}

}  // namespace

// The press handlers keep pointers to these two rows, which works because they are static and
// outlive any screen.
const OptionsScreen::VolumeRow OptionsScreen::musicRow{"mc_soundvolumeclip", "mc_volumeplus",
                                                       "mc_volumeminus", game::soundVolumeSet,
                                                       game::saveQuillaModeSoundVolumeNum};
const OptionsScreen::VolumeRow OptionsScreen::effectRow{"mc_effectsoundvolumeclip", "mc_effectvolumeplus",
                                                        "mc_effectvolumeminus", game::soundEffectVolumeSet,
                                                        game::saveQuillaModeEffectSoundVolumeNum};

// Handlers are armed before optionMenuSet(1) at the end, which leaves the account tab showing and
// the guide not yet draggable.
OptionsScreen::OptionsScreen(game::mainclip& game) : game_(game) {
  clip_ = game.art.create("menuclip10", "menuMC10");
  Clip& c = *clip_;
  game::armButton(c.child("btn_map"), [this] {
    game::focus0(game_);
    // Ends a drag of the guide before the menu changes.
    leave(game_);
    game::menuProc(game_, 1);
    game::gameEffectSound(game_, 7);
  });
  for (int n = 1; n <= tabCount; ++n)
    c.child("mc_menu" + std::to_string(n)).onPress([this, n](stage::PointerEvent&) {
      game::focus0(game_);
      optionMenuSet(n);
      game::gameEffectSound(game_, 3);
    });

  Clip& account = panel(1);
  // A rename is charged once the server takes the name; the price is only checked here.
  auto renameButton = [this](Clip& button, data::Price price, int priceTyp) {
    // The wallet is checked at each press, not when the screen is built. With too little,
    // `shortage` names the dialog to open instead of the rename.
    game::armButton(button, [this, price, priceTyp] {
      game::focus0(game_);
      const rules::PriceCheck check = rules::checkPrice(game_, price);
      if (check.covered)
        renamePopUp(priceTyp);
      else
        game::messageMCOpen(game_, std::string(check.shortage));
    });
  };
  renameButton(account.child("btn_goldnamechange"), data::inGold(renameGoldPrice), renameByGold);
  renameButton(account.child("btn_broochnamechange"), data::inBrooches(renameBroochPrice), renameByBrooch);
  account.at("btn_goldnamechange.txt_price").setText(std::to_string(renameGoldPrice));
  account.at("btn_broochnamechange.txt_price").setText(std::to_string(renameBroochPrice));
  game::armButton(account.child("btn_coupon"), [this] {
    game::focus0(game_);
    game::messageMCOpen(game_, "coupon");
    game::gameEffectSound(game_, 2);
  });
  game::armButton(account.child("btn_googlelogout"), [this] {
    game::focus0(game_);
    game::messageMCOpen(game_, "googlelogout");
  });

  Clip& settings = panel(2);
  // Frame 1 of the selector stands for Korean, frame 2 for English. The language is saved before
  // the texts are redrawn, since the redraw depends on it.
  settings.child("btn_languageselect").onPress([this](stage::PointerEvent&) {
    game::focus0(game_);
    Clip& state = panel(2).at("btn_languageselect.mc_languageselectclip");
    const bool korean = state.currentFrame() == 1;
    game::saveIsGameLanguage(game_, korean ? "en" : "ko");
    state.gotoAndStop(korean ? 2 : 1);
    gameLanguageOptionSet();
    game::gameEffectSound(game_, 17);
  });
  Clip* music = &settings.child("mc_bgsoundclip");
  music->onPress([this, music](stage::PointerEvent&) { mcSwitch(*music, saveBgSound); });
  Clip* effects = &settings.child("mc_soundclip");
  effects->onPress(
      [this, effects](stage::PointerEvent&) { mcSwitch(*effects, game::saveQuillaModeSoundNum); });
  for (const VolumeRow* row : {&musicRow, &effectRow}) {
    settings.child(row->plus).onPress([this, row](stage::PointerEvent&) { volumeStep(*row, +1); });
    settings.child(row->minus).onPress([this, row](stage::PointerEvent&) { volumeStep(*row, -1); });
  }
  // The link is passed as a function rather than a string, because the language can change after
  // the constructor has run.
  game::armLinkButton(
      game_, settings.child("btn_community"), [this] { return communityLink(); }, 5);
  game::armLinkButton(
      game_, settings.child("btn_videoguide"), [this] { return videoLink(); }, 5);

  // The guide shows only through its window; a press drags it, and letting go anywhere ends the drag.
  Clip& guide = panel(3);
  Clip& text = guide.child("mc_textpanel");
  text.setMask(&guide.child("mc_textmask"));
  // These release handlers stay armed for the life of the screen; textPanelDraggable adds and
  // removes only the press.
  auto drop = [this](stage::PointerEvent&) { panel(3).child("mc_textpanel").stopDrag(); };
  text.onRelease(drop);
  text.onReleaseOutside(drop);
  optionMenuSet(1);
}

Clip& OptionsScreen::panel(int n) {
  return clip_->child("mc_menuclip" + std::to_string(n));
}

void OptionsScreen::open(game::mainclip& game) {
  gameLanguageOptionSet();
  // The tutorial flags count from 0, so entry 12 belongs to tutorial 13. It opens only if that
  // entry is still 0, no tutorial mode is on and an opener has been set.
  if (game.tutorialDataInfoArray[12] == 0 && game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, 13);
  infoSet();
}

void OptionsScreen::leave(game::mainclip&) {
  textPanelDraggable(false);
}

void OptionsScreen::gameLanguageOptionSet() {
  Clip& c = *clip_;
  for (int n = 1; n <= tabCount; ++n)
    game::languageFrame(game_, c.at("mc_menu" + std::to_string(n) + ".mc_textclip"));
  for (int k = 1; k <= 8; ++k) game::languageFrame(game_, panel(2).child("mc_textclip" + std::to_string(k)));
  for (const char* b : {"btn_community", "btn_videoguide"})
    game::languageFrame(game_, panel(2).at(std::string(b) + ".mc_textclip"));
  // Each language has its own links, and a link the build left empty greys its button.
  game::linkButtonShow(panel(2).child("btn_community"), communityLink());
  game::linkButtonShow(panel(2).child("btn_videoguide"), videoLink());
  Clip& account = panel(1);
  game::languageFrame(game_, account.child("mc_textclip"));
  game::languageFrame(game_, account.child("mc_textclip1_2"));
  for (const char* b : {"btn_goldnamechange", "btn_broochnamechange", "btn_coupon", "btn_googlelogout"})
    game::languageFrame(game_, account.at(std::string(b) + ".mc_textclip"));
  game::languageFrame(game_, account.child("mc_goldnametextclip"));
  Clip& guide = panel(3).child("mc_textpanel");
  game::languageFrame(game_, guide.child("mc_textclip"));
  for (int k = 1; k <= guideSections; ++k) {
    Clip& section = guide.child("mc_section" + std::to_string(k));
    game::languageFrame(game_, section.child("mc_title"));
    game::languageFrame(game_, section.child("mc_body"));
  }
}

// Ends on tab 1, so each opening starts at the account. The music switch is not set here:
// optionMenuSet does that when tab 2 is chosen.
void OptionsScreen::infoSet() {
  accountSet();
  panel(2).at("btn_languageselect.mc_languageselectclip").gotoAndStop(game_.gameLanguage == "ko" ? 1 : 2);
  switchSet(panel(2).child("mc_soundclip"), game_.qmGameSoundNum);
  volumeShow(musicRow, game_.qmGameSoundVolumeNum);
  volumeShow(effectRow, game_.qmGameEffectSoundVolumeNum);
  optionMenuSet(1);
}

void OptionsScreen::accountSet() {
  Clip& account = panel(1);
  account.child("txt_name").setText(game_.qmGameIdInfoString);
  // Gold buys one rename only: the offer ends with the first rename, whichever way it was paid.
  const bool goldOffer = game_.isShopNameChangeNum == 0;
  account.child("btn_goldnamechange").setVisible(goldOffer);
  account.child("mc_goldnametextclip").setVisible(goldOffer);
  // The coupon is offered once its dialog is part of the game.
  account.child("btn_coupon").setVisible(game_.messageMC && game_.messageMC->has("coupon"));
}

void OptionsScreen::optionMenuSet(int n) {
  for (int k = 1; k <= tabCount; ++k) {
    clip_->child("mc_menu" + std::to_string(k)).gotoAndStop(k == n ? 2 : 1);
    panel(k).setVisible(k == n);
  }
  optionMenuNum_ = n;
  if (n == 2) {
    switchSet(panel(2).child("mc_bgsoundclip"), game_.qmGameBgSoundNum);
    switchSet(panel(2).child("mc_soundclip"), game_.qmGameSoundNum);
  }
  // Tab 2 leaves the guide's press handler as it was, as the hidden panel 3 is out of reach there;
  // tab 1 and leaving the screen remove it.
  if (n == 3) textPanelDraggable(true);
  if (n == 1) textPanelDraggable(false);
}

void OptionsScreen::textPanelDraggable(bool on) {
  Clip& text = panel(3).child("mc_textpanel");
  if (!on) {
    text.stopDrag();
    text.on(stage::Pointer::Press, nullptr);
    return;
  }
  text.onPress([this, t = &text](stage::PointerEvent& e) {
    // The zero width pins x at 52 while y runs from -374 over a height of 137 + 374 = 511, down to
    // 137.
    static const stage::Rect bounds{textPanelX, textPanelLowest, 0, textPanelTop - textPanelLowest};
    t->startDrag(e.stagePos, &bounds);
  });
}

void OptionsScreen::switchSet(Clip& sw, int on) {
  // Labels sound0 and sound1 have to sit on frames 1 and 2, because mcSwitch reads off and on by
  // frame number.
  sw.gotoAndStop("sound" + std::to_string(on));
}

// The new setting comes from the frame shown, not from the stored value: frame 1 is off, so a
// press there shows frame 2 and saves 1.
void OptionsScreen::mcSwitch(Clip& sw, void (*save)(game::mainclip&, int)) {
  game::focus0(game_);
  const bool wasOff = sw.currentFrame() == 1;
  sw.gotoAndStop(wasOff ? 2 : 1);
  save(game_, wasOff ? 1 : 0);
  game::gameEffectSound(game_, 17);
}

// A volume that is no whole step leaves the bar on its old frame and shows both buttons; the next
// press then counts from that frame.
void OptionsScreen::volumeShow(const VolumeRow& row, double volume) {
  Clip& settings = panel(2);
  const int step = volumeStepOf(volume);
  if (step > 0) settings.child(row.bar).gotoAndStop(step);
  settings.child(row.plus).setVisible(step != volumeSteps);
  settings.child(row.minus).setVisible(step != 1);
}

void OptionsScreen::volumeStep(const VolumeRow& row, int by) {
  game::focus0(game_);
  Clip& settings = panel(2);
  Clip& button = settings.child(by > 0 ? row.plus : row.minus);
  if (button.currentFrame() == 1) {  // at rest: a press still animating changes nothing
    button.gotoAndPlay(2);
    Clip& bar = settings.child(row.bar);
    // The bar's frame is the current step. From 9, plus gives 10: its button hides, minus shows
    // and the volume becomes 1.0. From 2, minus gives 1, which is 0.1, so these buttons never
    // reach silence; the switches do that.
    const int step = std::clamp(bar.currentFrame() + by, 1, volumeSteps);
    bar.gotoAndStop(step);
    if (by > 0) {
      if (step >= volumeSteps) button.setVisible(false);
      if (step > 1) settings.child(row.minus).setVisible(true);
    } else {
      if (step <= 1) button.setVisible(false);
      if (step < volumeSteps) settings.child(row.plus).setVisible(true);
    }
    const double volume = step / static_cast<double>(volumeSteps);
    row.apply(game_, volume);
    row.save(game_, volume);
  }
  game::gameEffectSound(game_, 17);  // after the step: its click is heard at the new volume
}

std::string OptionsScreen::communityLink() const {
  return game_.gameLanguage == "ko" ? game_.links.communityKo : game_.links.communityEn;
}

std::string OptionsScreen::videoLink() const {
  return game_.gameLanguage == "ko" ? game_.links.videoKo : game_.links.videoEn;
}

// Price type and name are set before the dialog opens because its entry code reads both. Clearing
// the name gives an empty field here, while a refusal, which does not pass through here, keeps the
// name typed.
void OptionsScreen::renamePopUp(int priceTyp) {
  game_.boutiqueNameChangePriceTyp = priceTyp;
  game_.boutiqueNameChangeNewName.clear();
  game::messageMCOpen(game_, "namechange");
  game::gameEffectSound(game_, 2);
}

void optionAccountSet(game::mainclip& game) {
  // The cast gives null when slot 10 holds no options screen, and the call then does nothing. The
  // new name and the used-up gold offer must already be in the state, since accountSet reads them
  // from there.
  if (auto* options = dynamic_cast<OptionsScreen*>(game.menuMC[10])) options->accountSet();
}

}  // namespace hub
