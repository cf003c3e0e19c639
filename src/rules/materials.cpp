/*
 * Sells materials for gold and room in the material box for brooches. Each buying method works out
 * or is given its price, compares it with the balance, and on a shortage shows a note and stops
 * before anything changes. Otherwise it takes the payment and then passes to a method that changes
 * the holdings or the capacity and saves. Prices of a fill depend on the room left, so they must
 * be read before the units are added.
 */
#include "rules/materials.h"

#include <algorithm>

#include "data/limits.h"
#include "data/materials.h"
#include "data/shop.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/sound.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "server/holdings_save.h"

namespace rules {

namespace {

using game::mainclip;

// A kind without a row costs 0, which is why the buying methods turn away kinds out of range
// before they ask for a price.
std::int64_t unitPrice(int kind) {
  const auto row = data::materialRow(kind);
  return row ? row->unitPrice : 0;
}

// Grows a short list so that the entry exists, and returns a reference for writing. The kind
// counts from 1; callers check it or loop from 1, since 0 would index before the list.
int& held(mainclip& game, int kind) {
  auto& list = game.materialHoldInfoArray;
  if (list.size() < static_cast<std::size_t>(kind)) list.resize(kind, 0);
  return list[kind - 1];
}

// Reads without growing the list: a kind beyond its end counts as 0 units. With a capacity of 50,
// 42 units leave room for 8, and 53 units leave 0 rather than -3.
std::int64_t room(const mainclip& game, int kind) {
  const auto& list = game.materialHoldInfoArray;
  const int units = static_cast<std::size_t>(kind) <= list.size() ? list[kind - 1] : 0;
  return std::max<std::int64_t>(0, game.materialBoxMaxNum - units);
}

bool kindInPlay(int kind) {
  return kind >= 1 && kind <= data::currentMaterialKindNum;
}

// Calling an empty std::function throws, so a step that is not set is passed over.
void call(const std::function<void(mainclip&)>& step, mainclip& game) {
  if (step) step(game);
}

// Not enough gold: the note by the kind's buttons (kind 0: the fill-all button), wherever it is shown.
void goldShort(mainclip& game, int kind) {
  if (game::messageMCShows(game, "gameready") && game.materialGoldShortageSet5)
    game.materialGoldShortageSet5(game, kind);
  if (game.mapStoreMenuNum == 22) call(game.atelierGoldShortageSet, game);
}

void saveHoldings(mainclip& game) {
  server::zgQuillaModeMaterialInfoSave(
      game, {{"materialHoldInfoArray", game::joinList(game.materialHoldInfoArray)}});
}

}  // namespace

void materialPlusProc(mainclip& game, int kind, std::int64_t amount) {
  if (kindInPlay(kind)) held(game, kind) += static_cast<int>(amount);
  saveHoldings(game);
}

void materialAllPlusProc(mainclip& game) {
  for (int k = 1; k <= data::currentMaterialKindNum; ++k) held(game, k) = game.materialBoxMaxNum;
  saveHoldings(game);
}

void materialBoxUpgradeProc(mainclip& game, int saveTag) {
  // The last step is cut to fit the maximum: with a step of 5 and a limit of 200, a box of 198
  // becomes 200, not 203.
  game.materialBoxMaxNum =
      std::min(game.materialBoxMaxNum + data::materialBoxUpgradeStep, data::currentMaterialBoxMaxNum);
  server::zgQuillaModeMaterialInfoSave(game, {{"materialBoxMaxNum", std::to_string(game.materialBoxMaxNum)}},
                                       saveTag);
}

std::int64_t materialTenPrice(int kind) {
  return unitPrice(kind) * 10;
}

std::int64_t materialFullPrice(const mainclip& game, int kind) {
  return unitPrice(kind) * room(game, kind);
}

std::int64_t materialAllFullPrice(const mainclip& game) {
  std::int64_t total = 0;
  for (int k = 1; k <= data::currentMaterialKindNum; ++k) total += materialFullPrice(game, k);
  // The sum is halved once, not kind by kind, so at most one half is lost to rounding: 101 becomes
  // 50. The price of filling a single kind does not get this discount.
  return game.storyEventRewardTyp == 18 ? total / 2 : total;
}

std::int64_t materialBoxUpgradePrice(const mainclip& game) {
  const auto row = data::shopRow(6, 1);
  const std::int64_t price = row ? row->price.amount : 0;
  return game.storyEventDiscountTypNum14 == 1 ? price / 2 : price;
}

void materialTenBuy(mainclip& game, int kind, std::int64_t amount) {
  if (!kindInPlay(kind)) return;
  const std::int64_t cost = materialTenPrice(kind);
  if (game.qmGoldNum < cost) {
    goldShort(game, kind);
    return;
  }
  goldMinusProc(game, cost);
  materialPlusProc(game, kind, amount);
}

void materialFullBuy(mainclip& game, int kind) {
  if (!kindInPlay(kind)) return;
  // Units and cost are both taken from the same room before anything is paid, so the gold matches
  // what is added. A full kind comes to 0 units for 0 gold.
  const std::int64_t units = room(game, kind);
  const std::int64_t cost = materialFullPrice(game, kind);
  if (game.qmGoldNum < cost) {
    goldShort(game, kind);
    return;
  }
  goldMinusProc(game, cost);
  materialPlusProc(game, kind, units);
}

void materialAllFullBuy(mainclip& game) {
  const std::int64_t cost = materialAllFullPrice(game);
  if (game.qmGoldNum < cost) {
    // The preparation dialog's note comes first; the story's note is used only when that dialog is
    // not showing and the half-price reward is active.
    if (game::messageMCShows(game, "gameready")) {
      if (game.materialGoldShortageSet5) game.materialGoldShortageSet5(game, 0);
    } else if (game.isStoryModeNum == 1 && game.storyEventRewardTyp == 18 && game.storyMCMove) {
      game.storyMCMove(game, "storypointshortage");
    }
    return;
  }
  goldMinusProc(game, cost);
  materialAllPlusProc(game);
  if (game::messageMCShows(game, "gameready")) call(game.materialEffect5Play, game);
  game::gameEffectSound(game, 16);
}

void materialBoxUpgrade(mainclip& game, std::int64_t price) {
  if (game.materialBoxMaxNum >= data::currentMaterialBoxMaxNum) return;  // nothing left to buy
  if (game.qmBroochNum < price) {
    if (game::messageMCShows(game, "gameready")) call(game.materialBroochShortageSet5, game);
    return;
  }
  // It waits for its save as the shop's upgrades do: should the server refuse it, the box goes back to its
  // size and the brooches the server took come back.
  purchaseSpendProc(game, static_cast<int>(data::PriceTyp::Brooch), price);
  // The half-price offer ends with this purchase, so the next materialBoxUpgradePrice gives the
  // full price.
  game.storyEventDiscountTypNum14 = 0;
  // What was paid is noted before the upgrade starts, so that the record is there if the save is
  // refused.
  game.shopUpgradePaidTyp = static_cast<int>(data::PriceTyp::Brooch);
  game.shopUpgradePaid = price;
  shopItemUpgradeProc(game, 1);
  game::gameEffectSound(game, 16);
  if (game::messageMCShows(game, "gameready")) call(game.materialEffect5Play, game);
}

}  // namespace rules
