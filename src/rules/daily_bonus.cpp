#include "rules/daily_bonus.h"

#include <string>

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/daily.h"
#include "rules/grant.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "server/daily_bonus_save.h"
#include "server/facility_save.h"
#include "server/item_save.h"

namespace rules {

namespace {

using game::mainclip;

// The reason the server records with a brooch gain of the bonus.
constexpr std::string_view dailyBonusReason = "데일리보너스";

}  // namespace

data::DailyBonusPosition dailyBonusPosition(const mainclip& game) {
  const int set = game.qmGameDairyBonusTypNum, day = game.qmGameDairyBonusLevelNum;
  if (!data::dailyBonusDay(set, day)) return {};
  return {set, day};
}

void dairyBonusSet(mainclip& game) {
  if (game.isSaveDateString.empty()) {
    if (game.qmGameDailyBonusNum == 0) game::dailybonusMCOpen(game);
    return;
  }
  // Only a day after the last bonus: one before it is the server's clock set back, whose bonus the
  // server refuses.
  if (game.currentYear + game.currentMonth + game.currentDay > dayOf(game.isSaveDateString))
    game::dailybonusMCOpen(game);
  if (game.gotoStoreVisitNum > 0) gotoShopStoreUserProc(game);
}

data::DailyBonusPosition dairyBonusReceiveProc(mainclip& game) {
  const data::DailyBonusPosition taken = dailyBonusPosition(game);
  const data::DailyBonusPosition next = data::dailyBonusNext(taken);
  game.qmGameDailyBonusNum = 1;
  game.qmGameDairyBonusTypNum = next.set;
  game.qmGameDairyBonusLevelNum = next.day;
  // The reward and the ladder's new place go to the server once it has marked today's bonus taken: a bonus
  // whose mark never arrived is offered again at the next start, and must not have been paid already; one
  // whose answer was lost is paid at the next start (server/daily_bonus_save.h).
  server::zgQuillaModeDailyBounsSave(
      game, {taken.set, taken.day, game.dairyBonusReceiveNum}, [taken, next](mainclip& g) {
        // Refused: the server keeps the ladder where it was, and so does the device (the bonus is offered
        // again at the next start when it was not taken elsewhere).
        if (g.qmGameDairyBonusTypNum != next.set || g.qmGameDairyBonusLevelNum != next.day) return;
        g.qmGameDairyBonusTypNum = taken.set;
        g.qmGameDairyBonusLevelNum = taken.day;
      });
  return taken;
}

void dailyBonusPay(mainclip& game, const server::DailyBonusTaken& paid) {
  const data::DailyBonusPosition taken{paid.set, paid.day};
  const auto today = data::dailyBonusDay(taken.set, taken.day);
  if (!today) return;
  const data::DailyBonusPosition next = data::dailyBonusNext(taken);
  grantPay(game, {today->grant.currency, today->grant.item, paid.amount}, dailyBonusReason);
  if (taken.day == data::dailyBonusDayCount)
    grantPay(game, data::dailyBonusSpecial(taken.set)->grant, dailyBonusReason);
  // A bonus paid at a later start finds the ladder where the server kept it: it moves on here.
  if (game.qmGameDairyBonusTypNum == taken.set && game.qmGameDairyBonusLevelNum == taken.day) {
    game.qmGameDairyBonusTypNum = next.set;
    game.qmGameDairyBonusLevelNum = next.day;
  }
  server::SaveValues position;
  if (next.set != taken.set) position.emplace_back("qmGameDairyBonusTypNum", std::to_string(next.set));
  position.emplace_back("qmGameDairyBonusLevelNum", std::to_string(next.day));
  server::zgQuillaModeShopInfoSave(game, position);
}

void gotoShopStoreUserProc(mainclip& game) {
  const int visitors = game.gotoStoreVisitNum;
  constexpr auto giftBox = static_cast<std::size_t>(data::ShopItem::GiftBox) - 1;
  if (game.shopItemHoldInfoArray.size() <= giftBox) game.shopItemHoldInfoArray.resize(giftBox + 1);
  game.shopItemHoldInfoArray[giftBox] += visitors;
  server::shopItemHoldSave(game);
  game::gameEffectSound(game, 44);
  game::messageMCOpen(game, "giftboxreceive");
  game.storyEventVisitUserNum = visitors;  // the friends' stories read who came
  if (game.storyEventTyp3Proc) game.storyEventTyp3Proc(game, visitors < 10 ? 77 : 78);
  if (game.questTypNum == 15 && game.questProgressNumPlus) game.questProgressNumPlus(game, 15, visitors);
}

}  // namespace rules
