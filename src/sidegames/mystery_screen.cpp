/*
 * Runs the mystery house's choice of mode, the paid start and the display around a game. The start
 * button leads to misteryHouseStartPopUp, which asks first in mode 1 and otherwise goes straight
 * to misteryHouseStartCheck; that pays, sets the tries and calls uiChangeProc(1) to swap the
 * choice for the play display. currentModeNum is 0 at the choice and 1 in play, and backOverMap
 * relies on it. The end text's last frame calls endTextDone, which leads on to the prize.
 */
#include "sidegames/mystery_screen.h"

#include <string>

#include "data/limits.h"
#include "data/types.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/price_check.h"
#include "rules/wallet.h"
#include "sidegames/mystery_rules.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace sidegames {

namespace {

// Progress counts only while questTypNum is this kind and the hook is set; otherwise the call does
// nothing.
void questPlus(game::mainclip& game, int kind, std::int64_t amount) {
  if (game.questTypNum == kind && game.questProgressNumPlus) game.questProgressNumPlus(game, kind, amount);
}

// The shortage's card stands over the panel's and dims it deep, so that the panel's cut words no longer read.
void shortageOverPanel(game::mainclip& game, std::string_view name) {
  game.isMessageFrame = std::string(name);
  game.messageMC->moveTo(game.isMessageFrame);
  game.messageMC->clip().child("mc_deepshortage").setVisible(true);
}

// A shortage dialog shown at once on its own frame, without the opening motion.
void showShortage(game::mainclip& game, std::string_view name) {
  stage::Clip& host = game.messageMC->clip();
  game.mc_messageloadclip->addChild(host.ptr());
  shortageOverPanel(game, name);
  // misteryHouseStartCheck reads 1 here as a dialog already open and then, in mode 1, only changes
  // its frame.
  game.isMessageNum = 1;
}

}  // namespace

MysteryScreen::MysteryScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip16", "menuMC16");
  stage::Clip& c = *clip_;
  game::armButton(c.child("btn_map"), [this] { btnMap(); });
  stage::Clip& ui = c.child("mc_uiclip");
  for (int m = 1; m <= 5; ++m)
    game::armButton(ui.child("btn_select" + std::to_string(m)), [this, m] {
      game::focus0(game);
      game::gameEffectSound(game, 1);
      mcUiclipBtnProc(m);
    });
  game::armButton(ui.child("mc_start"), [this] {
    game::focus0(game);
    game::gameEffectSound(game, 1);
    misteryHouseStartPopUp();
  });
  game::armButton(ui.child("mc_objecttouchoptionclip"), [this] {
    game::focus0(game);
    objectTouchOpthionProc();
    game::gameEffectSound(game, 1);
  });
  stage::Clip& offer = c.child("mc_broochtrypopup");
  game::armButton(offer.child("btn_yes"), [this] { mcBroochtryPopupYes(); });
  game::armButton(offer.child("btn_no"), [this] { mcBroochtryPopupNo(); });
  for (int k = 1; k <= mysteryObjectNum; ++k)
    object(k).onPress([this, k](stage::PointerEvent&) {
      game::focus0(game);
      mcObjectProc(k);
    });
  // The gain effect puts itself away when it has played; the end text hands over to the prize.
  stage::Clip& effect = board().child("mc_effect");
  // The capture refers to the clip itself, not to the local name, so the script still works after
  // the constructor returns, as long as the clip lives.
  effect.setFrameScript(effect.totalFrames(), [&effect] {
    effect.gotoAndStop(1);
    effect.setPos(-100, 0);
  });
  stage::Clip& endText = c.child("mc_endeffectclip");
  endText.setFrameScript(endText.totalFrames(), [this] { endTextDone(); });
  posNumArray.clear();
  for (int k = 1; k <= mysteryObjectNum; ++k) posNumArray.push_back(k);
  solveCheckArray.assign(mysteryObjectNum, 0);
  diamondObjectNum.assign(mysteryDiamondNum, 0);
}

MysteryScreen::~MysteryScreen() = default;

stage::Clip& MysteryScreen::board() {
  return clip_->child("mc_board");
}

stage::Clip& MysteryScreen::object(int k) {
  return board().child("mc_object" + std::to_string(k));
}

void MysteryScreen::open(game::mainclip&) {
  varInit();
}

void MysteryScreen::leave(game::mainclip&) {}

// uiChangeProc sets and clears currentModeNum, so the base class gets to answer only at the
// choice.
bool MysteryScreen::backOverMap(game::mainclip& g) {
  // A game in play keeps the player in the house.
  if (currentModeNum != 0) return true;
  return game::Screen::backOverMap(g);
}

// Runs at each opening. It leaves isTouchModeNum alone, so a touch option chosen earlier is kept
// and objectTouchOpthionSet merely shows it again.
void MysteryScreen::varInit() {
  gameLanguageMysteryHouseSet();
  shopPointSet();
  currentModeNum = 0;
  selectModeNum = 0;
  tryChanceNum = 0;
  foundDiamondNum = 0;
  touchModeNum = 0;
  selectObjectNum = 0;
  objectTouchOpthionSet();
  clip_->child("mc_bottomui").setVisible(false);
  clip_->child("mc_savefail").setVisible(false);
  stage::Clip& ui = clip_->child("mc_uiclip");
  for (int m = 1; m <= 5; ++m)
    ui.child("txt_num" + std::to_string(m)).setText(std::to_string(data::mysteryHouseTryPrice(m)));
  selectModeNum = 1;
  ui.child("mc_selectview").gotoAndStop(1);
  // Entry 30 belongs to tutorial 31, as the array counts from 0. The size test must come first so
  // that a shorter array is not read past its end.
  if (game.tutorialDataInfoArray.size() >= 31 && game.tutorialDataInfoArray[30] == 0 &&
      game.isTutorialModeNum == 0 && game.tutoMCOpen)
    game.tutoMCOpen(game, 31);
}

void MysteryScreen::shopPointSet() {
  clip_->at("mc_uiclip.txt_shopoint").setText(std::to_string(game.qmShopPointNum));
}

void MysteryScreen::mcUiclipBtnProc(int mode) {
  if (mode < 1 || mode > 5) return;
  selectModeNum = mode;
  clip_->at("mc_uiclip.mc_selectview").gotoAndStop(mode);
}

void MysteryScreen::misteryHouseStartPopUp() {
  // The last game's special costume is still being saved: its answer would close the new board.
  if (game.isMysteryHouseRewardWaiting != 0) return;
  // Only mode 1 asks before paying. Its price is checked here so that a shortage replaces the
  // question, and misteryHouseStartCheck checks again before it takes anything.
  if (selectModeNum != 1) {
    misteryHouseStartCheck();
    return;
  }
  const auto check = rules::checkPrice(game, data::RewardKind::Brooch, data::mysteryHouseTryPrice(1));
  if (check.covered)
    game::messageMCOpen(game, "mysteryhousestart");
  else
    showShortage(game, check.shortage);
}

void MysteryScreen::misteryHouseStartCheck() {
  const int mode = selectModeNum;
  const std::int64_t price = data::mysteryHouseTryPrice(mode);
  // The mode number is cast straight to RewardKind, so the two numberings must stay in step. If
  // the price is not covered, the method returns with nothing paid and no game started.
  const auto check = rules::checkPrice(game, static_cast<data::RewardKind>(mode), price);
  if (!check.covered) {
    // From the open confirmation the dialog itself moves on to the shortage.
    if (mode == 1 && game.isMessageNum == 1) {
      shortageOverPanel(game, check.shortage);
    } else {
      showShortage(game, check.shortage);
    }
    return;
  }
  rules::currencyMinusProc(game, static_cast<data::RewardKind>(mode), price);
  // Kinds 11 and 12 advance by the price paid, kind 16 below by 1 for each game started.
  if (mode == 2) questPlus(game, 11, price);
  if (mode == 3) questPlus(game, 12, price);
  isGameMode = 1;
  // Must be set before uiChangeProc(1), whose chanceViewProc draws this number.
  tryChanceNum = mode == 1 ? data::mysteryHouseTryChanceNum1 : data::mysteryHouseTryChanceNum2;
  mysteryHouseObjectReset();
  uiChangeProc(1);
  questPlus(game, 16, 1);
}

void MysteryScreen::uiChangeProc(int mode) {
  stage::Clip& bar = clip_->child("mc_bottomui");
  if (mode == 1) {
    // Reset before foundDiaViewProc, which would otherwise show the last game's count.
    foundDiamondNum = 0;
    bar.child("mc_founddia").gotoAndStop(1);
    bar.setVisible(true);
    foundDiaViewProc();
    chanceViewProc();
    game.mc_topui->setVisible(false);
    clip_->child("btn_map").setVisible(false);
    clip_->child("mc_uiclip").setVisible(false);
    clip_->child("mc_savefail").setVisible(false);
    diamondPosProc();
    currentModeNum = 1;
    // mcBroochtryPopupYes sets this to 1, so clearing it lets a new game start with the offer
    // untaken.
    isBroochTryNum = 0;
    return;
  }
  // Reached for a mode other than 1. foundDiamondNum is kept here and cleared at the next start or
  // opening.
  bar.setVisible(false);
  game.mc_topui->setVisible(true);
  clip_->child("btn_map").setVisible(true);
  clip_->child("mc_uiclip").setVisible(true);
  currentModeNum = 0;
}

void MysteryScreen::foundDiaViewProc() {
  // Frame 1 stands for none found, so 3 diamonds show frame 4.
  clip_->at("mc_bottomui.mc_founddia").gotoAndStop(foundDiamondNum + 1);
}

void MysteryScreen::chanceViewProc() {
  stage::Clip& chance = clip_->at("mc_bottomui.mc_chance");
  // 0 tries show frame 1 and 2 tries ask for frame 3; a count beyond the clip stays on its last
  // frame.
  chance.gotoAndStop(std::clamp(tryChanceNum, 0, chance.totalFrames() - 1) + 1);
  game::languageFrame(game, chance.child("mc_textclip"));
}

void MysteryScreen::mysteryHouseEndEffectProc(int found) {
  game::gameEffectSound(game, 35);
  stage::Clip& endText = clip_->child("mc_endeffectclip");
  // Playing on from frame 2 to the end fires the script that calls endTextDone, so this call also
  // starts the way to the prize.
  endText.gotoAndPlay(2);
  endText.child("mc_textclip").gotoAndStop(mysteryEndTextFrame(found));
}

void MysteryScreen::objectTouchOpthionSet() {
  stage::Clip& button = clip_->at("mc_uiclip.mc_objecttouchoptionclip");
  button.gotoAndStop(isTouchModeNum == 2 ? 2 : 1);
  game::languageFrame(game, button.child("mc_textclip2"));
}

void MysteryScreen::objectTouchOpthionProc() {
  isTouchModeNum = isTouchModeNum == 1 ? 2 : 1;
  objectTouchOpthionSet();
}

void MysteryScreen::gameLanguageMysteryHouseSet() {
  stage::Clip& c = *clip_;
  for (const char* t : {"mc_broochtrypopup.mc_textclip1", "mc_broochtrypopup.mc_textclip2",
                        "mc_uiclip.mc_objecttouchoptionclip.mc_textclip1", "mc_savefail.mc_textclip"})
    game::languageFrame(game, c.at(t));
  for (int i = 1; i <= 10; ++i) game::languageFrame(game, c.at("mc_uiclip.mc_textclip" + std::to_string(i)));
  game::languageFrame(game, c.at("mc_bottomui.mc_chance.mc_textclip"));
}

void MysteryScreen::mcBroochtryPopupYes() {
  game::focus0(game);
  game::gameEffectSound(game, 1);
  rules::broochMinusProc(game, mysteryBroochTryPrice);
  // Set rather than added, as mysteryNext makes the offer only with no tries left. isGameMode is
  // untouched, so the game goes on.
  tryChanceNum = mysteryBroochTryChance;
  chanceViewProc();
  isBroochTryNum = 1;
  clip_->child("mc_broochtrypopup").setX(-1000);
}

void MysteryScreen::mcBroochtryPopupNo() {
  game::focus0(game);
  game::gameEffectSound(game, 1);
  clip_->child("mc_broochtrypopup").setX(-1000);
  // The search is over, yet currentModeNum is not cleared here, so backOverMap still keeps the
  // player in the house while the end text plays.
  isGameMode = 0;
  mysteryHouseEndEffectProc(foundDiamondNum);
}

void MysteryScreen::btnMap() {
  game::focus0(game);
  game::menuProc(game, 1);
  game::gameEffectSound(game, 7);
}

}  // namespace sidegames
