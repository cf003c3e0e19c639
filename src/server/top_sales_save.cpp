/*
 * Sends the ranking record's save and, on its "ok", updates the best-day values held in the state.
 * The save after a load goes through the same call, so its reply runs the same handler, where the
 * day-close test keeps it from raising those values.
 */
#include "server/top_sales_save.h"

#include <algorithm>

#include "game/mainclip.h"
#include "server/counted.h"
#include "server/link.h"

namespace server {

namespace {

const CallKind topSalesSave{
    .endpoint = "func_No46",
    .fields = {"sc", "sa", "ca", "pa"},
    .reply =
        [](Link& link, const Json& reply, const Request& sent) {
          if (!okReply(link, reply, sent)) return;
          game::mainclip& game = link.game();
          // The day close's own record raises the best day's profit and takings before it counts.
          if (game.isGameResulting == 1 && sent.dayClose) {
            // A weaker day leaves the best standing: 500 against a closing day's 300 stays 500.
            game.topSalesNum = std::max(game.topSalesNum, game.currentTopSalesNum);
            game.topSalesAmountNum = std::max(game.topSalesAmountNum, game.currentTopAmountNum);
          }
          countForDayClose(game, sent);
        },
};

// Counts kinds, not pieces: holdings of 0, 3 and 1 give "2".
std::string heldKinds(const std::vector<int>& holdings) {
  return std::to_string(std::count_if(holdings.begin(), holdings.end(), [](int n) { return n > 0; }));
}

}  // namespace

void zgQuillaModeTopSalesSave(game::mainclip& game, const TopSales& v) {
  // The values must keep the order of the call's `fields`.
  game.link->send(topSalesSave, {v.sc, v.sa, v.ca, v.pa});
}

void heldKindsSave(game::mainclip& game) {
  const std::string costumes = heldKinds(game.clothHoldInfoArray4),
                    period = heldKinds(game.clothHoldInfoArray6);
  // The members not named stay "", so this save carries the type-4 count alone.
  if (costumes != "0") zgQuillaModeTopSalesSave(game, {.ca = costumes});
  if (period != "0") zgQuillaModeTopSalesSave(game, {.pa = period});
}

}  // namespace server
