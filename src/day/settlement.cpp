/*
 * Turns a closed day's takings into gold, bonuses, experience and saved stock, then ends the wait
 * once the server has answered. salesCloseDataSaveProc starts it: it clears the two check
 * counters, works out the day and runs the helpers in a fixed order. Those that save call
 * countDayCloseSave just before each save, so a save added here needs the same pairing.
 * salesEndDataSaveDoneProc then compares the counters, and isGameResulting stays 1 from the start
 * until it lets the result through.
 */
#include "day/settlement.h"

#include <algorithm>
#include <string>

#include "day/branch_income.h"
#include "day/day_close.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "rules/achievements.h"
#include "rules/levels.h"
#include "rules/prices.h"
#include "rules/wallet.h"
#include "server/counted.h"
#include "server/holdings_save.h"
#include "server/item_save.h"
#include "server/rack_save.h"
#include "server/top_sales_save.h"

namespace day {

using game::mainclip;

namespace {

// Kinds run from 1 in salesShopItemNum but from 0 in shopItemHoldInfoArray, so kind 8 is written
// to index 7.
constexpr int consumableKinds = 8;

// The active quest's share of the day, by the quest's kind.
void questProgress(mainclip& game, std::int64_t goods, int promotions) {
  // The progress hook may be unset, and then nothing is reported.
  if (!game.questProgressNumPlus) return;
  std::int64_t amount = 0;
  switch (game.questTypNum) {
    case 1:
      amount = game.questClothSalesNum;
      break;
    case 2:
      amount = game.questSundrySalesNum;
      break;
    case 3:
      amount = goods;
      break;
    case 9:
      // A yes or no rather than a count: three uses in the day still add 1.
      amount = game.salesShopItemUsed[3] > 0 ? 1 : 0;
      break;
    case 10:
      amount = promotions;
      break;
    case 17:
      // Counts only when the number is exactly 1; a 2 adds nothing.
      amount = game.questMissionSalesNum == 1 ? 1 : 0;
      break;
    case 18:
      amount = game.questMannequinClothSalesNum;
      break;
    case 19:
      amount = game.questMannequinSundrySalesNum;
      break;
    default:
      return;
  }
  if (amount > 0) game.questProgressNumPlus(game, game.questTypNum, amount);
}

// The counted credits of the day's bonuses, never doubled.
void bonusCredits(mainclip& game) {
  // Each bonus is counted and credited on its own, so passion 5, luck 0 and shop points 2 make two
  // counted credits.
  if (game.salesStorePassionBonusNum > 0) {
    server::countDayCloseSave(game);
    rules::passionPlusProc(game, game.salesStorePassionBonusNum);
  }
  if (game.salesStoreLuckBonusNum > 0) {
    server::countDayCloseSave(game);
    rules::luckPlusProc(game, game.salesStoreLuckBonusNum);
  }
  if (game.salesStoreShopPointBonusNum > 0) {
    server::countDayCloseSave(game);
    rules::shopPointPlusProc(game, game.salesStoreShopPointBonusNum);
  }
}

// Materials, the day's consumables written back, and the cloth holdings: always saved.
void holdingsSaves(mainclip& game) {
  server::countDayCloseSave(game);
  server::zgQuillaModeMaterialInfoSave(
      game, {{"materialHoldInfoArray", game::joinList(game.materialHoldInfoArray)}});
  game.shopItemSaveTypNum = 3;
  // Only ever grows the list: the loop below writes indexes 0 to 7 and would run past the end of a
  // shorter one.
  if (game.shopItemHoldInfoArray.size() < consumableKinds) game.shopItemHoldInfoArray.resize(consumableKinds);
  // A boost used on a day opened without the preparation (which unchooses what is not held) leaves its
  // day count below 0; nothing is held then, and the server refuses a negative count.
  for (int k = 1; k <= consumableKinds; ++k)
    game.shopItemHoldInfoArray[static_cast<std::size_t>(k - 1)] =
        static_cast<int>(std::max<std::int64_t>(0, game.salesShopItemNum[static_cast<std::size_t>(k)]));
  server::countDayCloseSave(game);
  server::shopItemHoldSave(game);
  server::SaveValues cloth;
  // All seven cloth types travel in one save, hence the single count after the loop.
  for (int type = 1; type <= 7; ++type)
    cloth.emplace_back(server::clothHoldKey(type), game::joinList(server::clothHoldList(game, type)));
  server::countDayCloseSave(game);
  server::zgQuillaModeClothHoldInfoSave(game, cloth);
}

void rackSaves(mainclip& game) {
  storeRackFold(game);
  // The fold above runs for any store size, but the store rack is sent only for sizes 1 to 3.
  if (game.storeSizeTypNum >= 1 && game.storeSizeTypNum <= 3) {
    server::countDayCloseSave(game);
    server::storeRackInfoSave(game);
  }
  atelierRackFold(game);
  server::countDayCloseSave(game);
  server::atelierRackInfoSave(game);
  // The fold's return value decides whether the warehouse rack is saved, so it must run before the
  // count.
  if (warehouseRackFold(game)) {
    server::countDayCloseSave(game);
    server::warehouseRackInfoSave(game);
  }
}

// Items made (kind 1) and sold (kind 2) today, in one save.
void achievementSave(mainclip& game) {
  const std::int64_t made = game.researchClothMakeNum, sold = game.researchClothSalesNum;
  if (made <= 0 && sold <= 0) return;
  server::countDayCloseSave(game);
  // One count covers either branch, as just one call is made: 4 made and 0 sold sends kind 1 with
  // 4.
  if (made > 0 && sold > 0)
    rules::researchProgressPlusProc2(game, 1, made, 2, sold);
  else if (made > 0)
    rules::researchProgressPlusProc(game, 1, made);
  else
    rules::researchProgressPlusProc(game, 2, sold);
}

}  // namespace

void salesCloseDataSaveProc(mainclip& game) {
  game.isGameResulting = 1;
  // Both counters must be cleared before the first countDayCloseSave, or numbers left from an
  // earlier day would distort the wait.
  game.isSalesEndDataCheckCount = 0;
  game.isSalesEndDataCheckMax = 0;

  const bool doubled = game.salesShopItemSelect[4] == 1;
  const rules::DayTakings day =
      rules::salesDayTakings(game, game.storyEventDiscountTypNum19 == 1, doubled, 0);
  game.salesStoreExpNum = day.exp;
  // Must run before the profit is summed, which reads branchAmountTotalNum; in area 1 it is
  // skipped and the total is used as it stands.
  if (game.mapAreaNum > 1) branchAmountProc(game, game.mapAreaNum);
  // The branches' income comes after the doubling: it is never doubled, nor part of the gross.
  const std::int64_t profit = day.net + game.branchAmountTotalNum;
  game.currentTopSalesNum = profit;
  game.currentTopAmountNum = day.gross;

  // The two tests differ on a losing day: with a net of -300, no branch income and a gross of 900,
  // the top sales are saved but no gold moves, as a loss is not taken from the wallet here.
  if (profit > 0 || day.gross > 0) {
    server::countDayCloseSave(game);
    server::zgQuillaModeTopSalesSave(game, {.sc = std::to_string(profit), .sa = std::to_string(day.gross)});
  }
  if (profit > 0) {
    server::countDayCloseSave(game);
    rules::goldPlusProc(game, profit);
  }
  bonusCredits(game);
  if (game.salesStoreExpNum > 0) {
    server::countDayCloseSave(game);
    rules::expPlusProc(game, game.salesStoreExpNum);
    game::topUiLevelSet(game);
  }
  holdingsSaves(game);
  rackSaves(game);
  achievementSave(game);
  questProgress(game, day.goods, day.promotions);
}

void salesEndDataSaveDoneProc(mainclip& game) {
  // With three saves counted, the first two answers return here and the third goes on.
  if (game.isSalesEndDataCheckCount < game.isSalesEndDataCheckMax) return;
  game.isGameResulting = 0;
  game.isSalesEndDataCheckCount = 0;
  game.isSalesEndDataCheckMax = 0;
  // Only the wait moves on, shown or still opening: a connection error opened over it stays.
  const bool waiting = game::messageMCShows(game, "gameresultwait") ||
                       (game.isMessageNum == 1 && game.isMessageFrame == "gameresultwait" &&
                        game.messageMC->frameName().empty());
  if (waiting) game.messageMC->moveTo(game.isGameResultLevelUpNum == 1 ? "levelup" : "gameresult");
  game::gameEffectSound(game, 35);
  // Menu 1 stays open; any other is closed and its two sub-menu numbers go back to 0.
  if (game.gameMenuNum != 1) {
    game::menuMCClose(game, game.gameMenuNum);
    game.salesDecoStaffMenuNum = 0;
    game.recordCollectionMenuNum = 0;
  }
}

}  // namespace day
