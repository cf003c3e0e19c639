// Opening, refreshing and leaving a delivery screen, and the language of its words. Opening shows the
// browser at once and nothing of the board until the server has answered; the set-up then shows one of
// three faces from what arrived: the all-clear departure, the cool-down panel, or the open board.
#include "delivery/delivery_calls.h"
#include "delivery/delivery_screen.h"
#include "game/delivery_board.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "stage/clip.h"

namespace delivery {

using stage::Clip;

namespace {

constexpr int coolDownTutorial = 10;  // the overseas board's first cool-down

// The board's stories, told only while the player looks at the board: a reply that comes in after the
// player left sets the screen up all the same, but tells nothing over another screen.
void storyTry(game::mainclip& game, int category, int id) {
  auto& hook = category == 1 ? game.storyEventTyp1Proc : game.storyEventTyp2Proc;
  if (hook) hook(game, id);
}

}  // namespace

void DeliveryScreen::wireOpen() {}

void DeliveryScreen::open(game::mainclip&) {
  Clip& sw = clip_->child("mc_warehousemenuclip");
  for (const char* tab : {"mc_menu1", "mc_menu2"})
    game::languageFrame(game, sw.at(tab).at("mc_menuicon.mc_textclip"));
  gameLanguageSet();  // a time-end notice still in view speaks the language of today
  clipInit();
  dataLoad(game, twin.kind);
  menuSet(menuNum);
}

// A piece still held goes back to its rack first: the screen may be closed in the middle of a drag (the
// back key, a map button reached with another finger), and the piece left its rack when it was taken.
void DeliveryScreen::leave(game::mainclip&) {
  if (isClothDragMove == 1) clothDragReturnProc();
  clothMoveHook.reset();
}

bool DeliveryScreen::backOverMap(game::mainclip&) {
  if (!planeRests()) return true;
  leave(game);
  game::menuProc(game, 1);
  return true;
}

bool DeliveryScreen::backOverDay(game::mainclip&) {
  leave(game);
  game::menuMCClose(game, twin.menu);
  return true;
}

void DeliveryScreen::clipInit() {
  for (int k = 1; k <= game::deliveryOrderMaxNum; ++k) {
    clip_->child("mc_deliveryview" + std::to_string(k)).setVisible(false);
    clip_->child("mc_userclip" + std::to_string(k)).setVisible(false);
  }
  clip_->child("mc_allclearrewardclip").setVisible(false);
  plane().setVisible(false);
  clip_->child("mc_timerclip").setVisible(false);
}

void DeliveryScreen::initSet() {
  clipInit();
  varInit();
}

void DeliveryScreen::varInit() {
  game::DeliveryBoard& b = board();
  const bool onTop = game.gameMenuNum == twin.menu;
  gameLanguageSet();
  clip_->child("mc_textdataload").setVisible(false);
  for (int k = 1; k <= game::deliveryOrderMaxNum; ++k)
    clip_->child("mc_userclip" + std::to_string(k)).setVisible(false);

  // The held piece: one in the finger goes back to its rack first; one handed over to an order keeps its
  // record for the reply, which delivers it or sends it back; anything else is forgotten.
  if (isClothDragMove == 1) {
    clothDragReturnProc();
  } else if (!pieceHeld()) {
    clothDragClipTypNum = clothDragClipSubNum = 0;
    clothDragClipPriceNum = 0;
    returnClothDragClipTypNum = returnClothDragClipSubNum = 0;
    returnClothDragClipPriceNum = 0;
  }
  if (overseas()) warehouseModeNum = 1;
  gostraightCheckNum = 0;
  menuSet(menuNum);

  const bool coolDown = b.isTimer == 1;
  if (b.allClear()) {
    clickNum = 2;
    allClearProc();
  } else if (coolDown) {
    const std::size_t flag = coolDownTutorial - 1;
    if (overseas() && onTop && flag < game.tutorialDataInfoArray.size() &&
        game.tutorialDataInfoArray[flag] == 0 && game.isTutorialModeNum == 0 && game.isStoryModeNum == 0 &&
        game.tutoMCOpen)
      game.tutoMCOpen(game, coolDownTutorial);
    plane().setVisible(false);
    for (int k = 1; k <= game::deliveryOrderMaxNum; ++k) orderView(k).setVisible(false);
    clip_->child("mc_allclearrewardclip").setVisible(false);
    Clip& panel = clip_->child("mc_timerclip");
    panel.setVisible(true);
    timeTextSet();
    if (overseas() && onTop) storyTry(game, 1, 27);
    // The price the skip charges, halved while the story's offer stands.
    panel.at("btn_gostraight.txt_price").setText(std::to_string(gostraightPrice()));
  } else {
    Clip& p = plane();
    p.setVisible(true);
    if (Clip* logo = p.findAt("mc_truck.mc_logo")) game::languageFrame(game, *logo);
    if (p.currentFrame() == 45 || p.currentFrame() == 67) p.gotoAndStop(1);
    clip_->child("mc_timerclip").setVisible(false);
    if (overseas() && onTop) {
      const auto& done = game.storyEventDoneArray[1];
      storyTry(game, 1, done.size() > 24 && done[24] == 0 ? 25 : 26);
    }
  }
  warehouseSwitchInView(!coolDown && game.warehouseAddHoldNum != 0);

  // A bought unit drew the board's story: it is told at this set-up while the board shows, else kept.
  if (overseas() && b.storyCheckNum == 1 && onTop) {
    b.storyCheckNum = 0;
    storyTry(game, 2, 23);
  }
}

// The words that the set-up owns: the time-end notice (overseas), the cool-down panel and its skip button.
void DeliveryScreen::gameLanguageSet() {
  if (Clip* notice = clip_->findAt("mc_timeendpopup.mc_textclip")) game::languageFrame(game, *notice);
  game::languageFrame(game, clip_->at("mc_timerclip.mc_textclip"));
  game::languageFrame(game, clip_->at("mc_timerclip.btn_gostraight.mc_textclip"));
}

}  // namespace delivery
