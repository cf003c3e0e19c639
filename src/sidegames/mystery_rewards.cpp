// The mystery house's end of a game: the prize the diamonds found and the currency draw, its grant and its
// notice.
#include <string>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "platform/device.h"
#include "rules/magazine.h"
#include "sidegames/mystery_rules.h"
#include "sidegames/mystery_screen.h"
#include "stage/clip.h"

namespace sidegames {

namespace {

// Matches the index limit in mysteryHouseSpecialClothPlusProc. The held list itself has 20
// entries, so its length cannot serve as the size of the draw.
constexpr int specialClothCount = 9;

// The function holds a reference to the main object and must not outlive it.
Random01 deviceRandom(game::mainclip& game) {
  return [&game] { return game.device.random01(); };
}

}  // namespace

void MysteryScreen::endTextDone() {
  clip_->child("mc_endeffectclip").stop();
  // The flag is 0 when no prize is pending, 1 while the game's prize waits for its notice and 2
  // while the special costume does.
  if (game.isMysteryHouseRewardWaiting != 0) return;  // one prize a game
  mysteryHouseReceiveItemProc();
}

void MysteryScreen::mysteryHouseReceiveItemProc() {
  // Set before the grant, because the grant may start a save and both the notice and the failure
  // path look at this flag.
  game.isMysteryHouseRewardWaiting = 1;
  if (foundDiamondNum >= mysteryDiamondNum) {
    if (selectModeNum == 1)
      receivePeriodClothProc();
    else
      receiveMagazineItemProc();
  } else if (selectModeNum == 1) {
    receiveItemTyp1Proc();
  } else {
    receiveItemTyp2Proc();
  }
}

namespace {

MysteryPrize drawPrize(game::mainclip& game, int mode, int found) {
  // Costumes held and the items of magazine pages 4 to 6 are what the draw is made against.
  const MysteryHoldings held{game.clothHoldInfoArray6,
                             {&game.fashionMagazineItemInfoArray4, &game.fashionMagazineItemInfoArray5,
                              &game.fashionMagazineItemInfoArray6}};
  return mysteryPrize(held, mode, found, deviceRandom(game));
}

}  // namespace

// Both full wins draw from what the player holds; a used-up pool pays the consolation for four diamonds.
void MysteryScreen::receivePeriodClothProc() {
  const MysteryPrize prize = drawPrize(game, selectModeNum, foundDiamondNum);
  // The draw may lower the count when it pays the consolation. itemReceivePopUp picks its notice
  // by this number, so without the copy it would announce a costume that was not given.
  foundDiamondNum = prize.found;
  // Prize numbers start at 1 and the grant takes an index from 0: costume 12 is passed as 11, and
  // the grant stores 12 for the notice.
  if (prize.kind == MysteryPrizeKind::EraOutfit)
    mysteryHouseClothPlusProc(game, prize.number - 1);
  else
    mysteryHouseItemPlusProc(game, prize.itemKind, prize.amount);
}

void MysteryScreen::receiveMagazineItemProc() {
  const MysteryPrize prize = drawPrize(game, selectModeNum, foundDiamondNum);
  foundDiamondNum = prize.found;
  switch (prize.kind) {
    case MysteryPrizeKind::MagazineItem:
      rules::fashionMagazineItemReceiveProc(game, prize.page, prize.item);
      break;
    case MysteryPrizeKind::EraOutfit:
      // A full win in this mode normally announces a magazine item; the flag makes
      // itemReceivePopUp choose the costume notice instead.
      isReceiveClothModeNum = 1;
      mysteryHouseClothPlusProc(game, prize.number - 1);
      break;
    case MysteryPrizeKind::Items:
      mysteryHouseItemPlusProc(game, prize.itemKind, prize.amount);
      break;
  }
}

void MysteryScreen::receiveItemTyp1Proc() {
  const MysteryPrize prize = drawPrize(game, 1, foundDiamondNum);
  mysteryHouseItemPlusProc(game, prize.itemKind, prize.amount);
}

void MysteryScreen::receiveItemTyp2Proc() {
  const MysteryPrize prize = drawPrize(game, selectModeNum, foundDiamondNum);
  mysteryHouseItemPlusProc(game, prize.itemKind, prize.amount);
}

void MysteryScreen::itemReceivePopUp() {
  // Only a waiting game prize passes, and the flag is cleared at once, so a repeated call opens no
  // second notice.
  if (game.isMysteryHouseRewardWaiting != 1) return;
  game.isMysteryHouseRewardWaiting = 0;
  clip_->child("mc_endeffectclip").gotoAndStop(1);
  std::string dialog = "mysteryhousereceiveitem";
  if (foundDiamondNum >= mysteryDiamondNum) {
    dialog = selectModeNum == 1 || isReceiveClothModeNum == 1 ? "mysteryhousereceivecloth"
                                                              : "mysteryhousereceivemagazineitem";
    // Cleared once used, so a later magazine item is not announced as a costume.
    isReceiveClothModeNum = 0;
  }
  game::messageMCOpen(game, dialog);
  clip_->child("mc_mat").setVisible(true);
  mysteryHouseObjectReset();
  uiChangeProc(0);
}

void MysteryScreen::specialClothReceivePopUp() {
  // The special costume waits under 2, which keeps its notice apart from that of the game's prize.
  if (game.isMysteryHouseRewardWaiting != 2) return;
  game.isMysteryHouseRewardWaiting = 0;
  clip_->child("mc_endeffectclip").gotoAndStop(1);
  game::messageMCOpen(game, "mysteryhousereceivespecialcloth");
  clip_->child("mc_mat").setVisible(true);
  mysteryHouseObjectReset();
  uiChangeProc(0);
}

void MysteryScreen::prizeDialogClosed() {
  if (isSpecialClothWon != 1) return;
  // Cleared before the draw, so closing another prize notice cannot award a second costume.
  isSpecialClothWon = 0;
  const int number = mysterySpecialCloth(game.clothHoldInfoArray7, specialClothCount, deviceRandom(game));
  if (number == 0) return;  // every special costume is already held
  game.isMysteryHouseRewardWaiting = 2;
  mysteryHouseSpecialClothPlusProc(game, number - 1);
}

void MysteryScreen::rewardSaveFailed() {
  // Read before the flag is cleared below, because the last step depends on which prize failed.
  const bool special = game.isMysteryHouseRewardWaiting == 2;
  game.isMysteryHouseRewardWaiting = 0;
  // Only the save types the prizes use are dropped; another value belongs to a different save and
  // is left standing.
  if (game.dataIsClothHoldTypNum == 6 || game.dataIsClothHoldTypNum == 7) game.dataIsClothHoldTypNum = 0;
  if (game.shopItemSaveTypNum == 5 || game.shopItemSaveTypNum == 6) game.shopItemSaveTypNum = 0;
  isReceiveClothModeNum = 0;
  clip_->child("mc_endeffectclip").gotoAndStop(1);
  clip_->child("mc_mat").setVisible(true);
  mysteryHouseObjectReset();
  uiChangeProc(0);
  stage::Clip& notice = clip_->child("mc_savefail");
  notice.setVisible(true);
  game::languageFrame(game, notice.child("mc_textclip"));
  // A refused game prize does not cost the player the event costume. This comes last because it
  // may set the waiting flag to 2 again, which the reset above would wipe out.
  if (!special) prizeDialogClosed();
}

}  // namespace sidegames
