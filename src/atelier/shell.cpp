#include "atelier/shell.h"

#include <algorithm>
#include <string>

#include "atelier/atelier.h"
#include "atelier/desk.h"
#include "atelier/production.h"
#include "atelier/racks.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/top_bar.h"
#include "server/rack_save.h"
#include "stage/clip.h"

namespace atelier {

using game::mainclip;

namespace {

// A language text clip on its frame, when the art has one there.
void languageSet(mainclip& game, stage::Clip* textClip) {
  if (textClip) game::languageFrame(game, *textClip);
}

// The auto-move toggle rests on "on"; it shows only while a manager is seated to do the moving.
void autoMoveToggleSet(Atelier& a) {
  stage::Clip& toggle = a.clip().child("mc_clothautomoveclip");
  toggle.gotoAndStop(1);
  languageSet(a.game, &toggle.child("mc_textclip"));
  toggle.setVisible(a.atelierStaffNum5 > 0);
}

void storyHooksAtOpening(mainclip& game) {
  if (game.storyEventTyp1Proc) game.storyEventTyp1Proc(game, 20);
  // An atelier hire since the last opening (kind 1..5 as 11..15) asks for its story once, opened or not.
  const int hired = game.storyStaffEmployCheckNum;
  if (hired >= 11 && hired <= 15) {
    if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, hired);
    game.storyStaffEmployCheckNum = 0;
  }
}

}  // namespace

void varInit(Atelier& atelier) {
  mainclip& game = atelier.game;
  if (atelier.isSalesAtelierNum != 0) return;
  if (game.orderBoardInitSet) game.orderBoardInitSet(game, 22);
  atelier.menuClipNum = 0;
  atelier.itemshortageNum = 4;
  for (std::size_t r = 1; r <= 2; ++r) {
    game.tempAtelierClothRackInfoArray[r].clear();
    game.tempAtelierClothRackPriceArray[r].clear();
  }
  game.tempAtelierSundryRackInfoArray[1].clear();
  game.tempAtelierSundryRackPriceArray[1].clear();
  atelier.clothBtnMakeNum = 0;
  atelier.mannequinClothNum = 0;
  atelier.clothAutoMoveModeNum = 1;
  atelier.tempStoreClothRackLenthNum = 0;
  atelier.clothdeskClothLengthNum = 0;

  stage::Clip& room = atelier.atelierclip();
  stage::Clip& desk = room.child("mc_clothdesk");
  if (game.qmGameLevelNum <= 5) desk.gotoAndPlay(2);
  desk.child("mc_closetext").setVisible(false);
  room.at("mc_workboard.mc_cursor").setVisible(false);
  for (const char* rack : {"mc_clothrack1", "mc_clothrack2", "mc_sundryrack1"})
    room.child(rack).child("mc_cursor").setVisible(false);
  atelier.clip().child("mc_item5effectclip").setVisible(game.salesShopItemUsed[5] == 1);
  warehouseOfferSet(atelier);

  atelierShopItemSet(atelier);
  atelierDecoSet(atelier);
  atelierStaffSet(atelier);
  server::storedRackCopy(game, "atelierClothRackInfoArray1", game.tempAtelierClothRackInfoArray[1],
                         game.tempAtelierClothRackPriceArray[1]);
  server::storedRackCopy(game, "atelierClothRackInfoArray2", game.tempAtelierClothRackInfoArray[2],
                         game.tempAtelierClothRackPriceArray[2]);
  server::storedRackCopy(game, "atelierSundryRackInfoArray1", game.tempAtelierSundryRackInfoArray[1],
                         game.tempAtelierSundryRackPriceArray[1]);
  for (int r = 1; r <= game.atelierClothRackHoldNum && r <= 2; ++r) atelierClothInfoSet(atelier, r);
  for (int r = 1; r <= game.atelierSundryRackHoldNum && r <= 1; ++r) atelierSundryInfoSet(atelier, r);
  atelier.isSalesAtelierNum = 1;
  autoMoveToggleSet(atelier);
  storyHooksAtOpening(game);
  gameLanguageAtelierSet(atelier);
}

// The day's tear-down, in the order each step relies on: the drawers shut and their pictures out while
// their counts still hold, each part's values back to their start (by that part), the room's pictures out,
// the fixtures at rest, and last the order board, while the day's orders are still listed.
void salesAtelierOutSet(Atelier& atelier) {
  mainclip& game = atelier.game;
  deskOutSet(atelier);
  racksOutSet(atelier);
  atelier.isSalesAtelierNum = 0;
  productionOutSet(atelier);
  atelierDecoRemoveProc(atelier);
  atelier.atelierclip().child("mc_clothdesk").gotoAndStop(1);
  if (game.orderBoardOutSet) game.orderBoardOutSet(game, 22);
}

void pointSet(Atelier& atelier) {
  game::topUiPointSet(atelier.game);
}

void clothDeskHint(Atelier& atelier, int mode) {
  const mainclip& game = atelier.game;
  stage::Clip& desk = atelier.atelierclip().child("mc_clothdesk");
  if (mode == 0) {
    desk.gotoAndStop(1);
    return;
  }
  if (atelier.isSalesAtelierNum == 1 && atelier.clothWorkBoardTypArray.empty() &&
      game.mapStoreMenuNum == 22 && game.qmGameLevelNum <= 5)
    desk.gotoAndPlay(2);
}

// The atelier's own fixed captions; each part frames its own (production, desk, racks). The bar, the
// clock, the side menus and the mat speak the player's language by themselves.
void gameLanguageAtelierSet(Atelier& atelier) {
  mainclip& game = atelier.game;
  stage::Clip& room = atelier.atelierclip();
  languageSet(game, room.findAt("mc_staff5.mc_rest.mc_textclip"));
  languageSet(game, room.findAt("mc_clothdesk.mc_closetext.mc_textclip"));
  productionLanguageSet(atelier);
  deskLanguageSet(atelier);
  racksLanguageSet(atelier);
}

}  // namespace atelier
