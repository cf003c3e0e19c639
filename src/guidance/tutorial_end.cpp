// The end of a numbered tutorial by its OK: its flag marked and saved, what it gives at the end, and the
// day's clock that it stopped running again.
#include <string_view>

#include "data/tutorials.h"
#include "data/types.h"
#include "game/fields.h"
#include "game/local_store.h"
#include "game/mainclip.h"
#include "guidance/screen_action.h"
#include "guidance/tutorial.h"
#include "rules/areas.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "server/account.h"
#include "server/item_save.h"
#include "sidegames/workshop_screen.h"
#include "stage/stage.h"

namespace guidance {

namespace {

using data::ShopItem;
using game::mainclip;

constexpr std::string_view tutorialReason = "튜토리얼";

// The atelier's item counters follow a gift of its items while it is shown.
void atelierItemsRedraw(mainclip& g) {
  if (g.mapStoreMenuNum == 22 && g.atelierShopItemSet) g.atelierShopItemSet(g);
}

void endReward(mainclip& g, int n) {
  switch (n) {
    case 2:
      rules::localClothPlusProc(g);
      rules::broochPlusProc(g, 100, tutorialReason);
      rules::passionPlusProc(g, 300);
      rules::luckPlusProc(g, 300);
      rules::goldPlusProc(g, 10000);
      break;
    case 20:
      rules::shopItemPlusProc(g, static_cast<int>(ShopItem::Raru8), 5);
      atelierItemsRedraw(g);
      break;
    case 21:
      rules::shopItemPlusProc(g, static_cast<int>(ShopItem::SuperPotion), 10);
      atelierItemsRedraw(g);
      break;
    case 22: {
      // The three day items together, in one item save.
      auto& held = g.shopItemHoldInfoArray;
      for (ShopItem item : {ShopItem::DoubleGain, ShopItem::ExtendHours, ShopItem::ShoppingSpree}) {
        const auto i = static_cast<std::size_t>(item) - 1;
        if (held.size() <= i) held.resize(i + 1);
        held[i] += 5;
      }
      server::zgQuillaModeItemInfoSave(g, {{"shopItemHoldInfoArray", game::joinList(held)}});
      break;
    }
    case 23:
      rules::shopItemPlusProc(g, static_cast<int>(ShopItem::FullOfMaterials), 5);
      break;
    case 26:
      // The workshop's memory game is set up for play once the workshop is built.
      break;
    default:
      break;
  }
}

}  // namespace

void tutorialDataSaveProc(mainclip& game, int n) {
  const auto i = static_cast<std::size_t>(n - 1);
  if (n < 1 || i >= game.tutorialDataInfoArray.size()) return;
  game.tutorialDataInfoArray[i] = 1;
  game::saveLocalFlags(game);
  server::tutorialFlagsSave(game);
  endReward(game, n);
  // The workshop's example cards go, and its game choice comes back.
  if (n == 26)
    onScreen<sidegames::WorkshopScreen, sidegames::workshopMenuNum,
             &sidegames::WorkshopScreen::gameSelectMenuSet, 1>(game);
  if (game.isSalesStoreNum == 1 && game.salesStoreTimerCountNum > 0 && tutorialStopsClock(n) &&
      game.salesStoreProgressTimer)
    game.salesStoreProgressTimer->start();
}

}  // namespace guidance
