#include "rules/shop_purchase.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/limits.h"
#include "data/shop.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "rules/achievements.h"
#include "rules/materials.h"
#include "rules/wallet.h"
#include "server/block_save.h"
#include "server/currency.h"
#include "server/facility_save.h"
#include "server/item_save.h"
#include "server/link.h"
#include "server/rack_save.h"
#include "stage/stage.h"
#include "stage/text.h"

namespace rules {

using game::mainclip;

namespace {

// Achievement kinds that the shop counts.
constexpr int achieveGoldBought = 11;
constexpr int achievePassionBought = 12;
constexpr int achieveLuckBought = 13;
constexpr int achieveItemsBought = 14;

constexpr int shopItemKinds = 8;

std::string word(const mainclip& game, const std::string& key) {
  return game.stage.words().get(key, game.gameLanguage);
}

std::int64_t achieveCount(const mainclip& game, int kind) {
  const auto& counts = game.achieveProgressNumArray;
  return kind >= 1 && kind <= static_cast<int>(counts.size()) ? counts[kind - 1] : 0;
}

void select(mainclip& game, int tab, int row, const std::string& name, data::Price price,
            std::int64_t amount) {
  game.shopItemTyp = tab;
  game.shopItemNo = row;
  game.shopItemName = name;
  game.shopItemPriceTyp = static_cast<int>(price.typ);
  game.shopItemPrice = price.amount;
  game.shopItemNum = amount;
}

// The facility steps of tab 6, each saved alone by its own block save.
enum class UpgradeSave : std::uint8_t { Material, Facility, StoreRack };
struct Upgrade {
  int mainclip::*field;
  std::string_view key;
  bool opens;  // a room owned (1) rather than one step more
  int limit;   // 0: none here
  UpgradeSave save;
};
constexpr std::array<Upgrade, 9> upgrades = {{
    {&mainclip::materialBoxMaxNum, "materialBoxMaxNum", false, data::currentMaterialBoxMaxNum,
     UpgradeSave::Material},
    {&mainclip::warehouseHoldNum, "warehouseHoldNum", true, 0, UpgradeSave::Facility},
    {&mainclip::warehouseClothRackHoldNum, "warehouseClothRackHoldNum", false,
     data::currentWareHouseClothRackMaxNum, UpgradeSave::Facility},
    {&mainclip::warehouseSundryRackHoldNum, "warehouseSundryRackHoldNum", false,
     data::currentWareHouseSundryRackMaxNum, UpgradeSave::Facility},
    {&mainclip::storeClothMannequinTyp, "storeClothMannequinTyp", false,
     data::currentStoreClothMannequinUpgradeMaxNum, UpgradeSave::StoreRack},
    {&mainclip::storeSundryMannequinTyp, "storeSundryMannequinTyp", false,
     data::currentStoreSundryMannequinUpgradeMaxNum, UpgradeSave::StoreRack},
    {&mainclip::warehouseAddHoldNum, "warehouseAddHoldNum", true, 0, UpgradeSave::Facility},
    {&mainclip::addWarehouseClothRackHoldNum, "addWarehouseClothRackHoldNum", false,
     data::currentWareHouseClothRackMaxNum, UpgradeSave::Facility},
    {&mainclip::addWarehouseSundryRackHoldNum, "addWarehouseSundryRackHoldNum", false,
     data::currentWareHouseSundryRackMaxNum, UpgradeSave::Facility},
}};
constexpr int sundryMannequinUpgrade = 6;
constexpr int materialBoxSpace = 1;

std::int64_t materialBoxUpgradeFullPrice() {
  const auto row = data::shopRow(6, materialBoxSpace);
  return row ? row->price.amount : 0;
}

// The story events of category 2 that a purchase of this tab tries, in order.
void shopStoryEvents(mainclip& game) {
  if (!game.storyEventTyp2Proc) return;
  auto tryEvents = [&game](std::initializer_list<int> ids) {
    for (int id : ids) game.storyEventTyp2Proc(game, id);
  };
  // The currency tabs: a large total bought tries one event, otherwise three others.
  auto bought = [&](int kind, std::int64_t enough, int big, std::initializer_list<int> others) {
    if (achieveCount(game, kind) >= enough)
      tryEvents({big});
    else
      tryEvents(others);
  };
  switch (game.shopItemTyp) {
    case 2:
      bought(achievePassionBought, 300, 39, {44, 48, 52});
      break;
    case 3:
      bought(achieveLuckBought, 300, 40, {45, 49, 53});
      break;
    case 4:
      bought(achieveGoldBought, 30000, 38, {43, 47, 51});
      break;
    case 5: {
      const std::int64_t purchases = achieveCount(game, achieveItemsBought);
      if (purchases == 1) {
        tryEvents({46});
      } else if (purchases == 10) {
        tryEvents({41});
      } else {
        tryEvents({50});
        const int no = game.shopItemNo;
        if (no >= 4 && no <= 6)
          tryEvents({54});
        else if (no >= 1 && no <= 7)
          tryEvents({55});
      }
      break;
    }
    case 6:
      tryEvents({56});
      break;
    case 8:
      tryEvents({57});
      break;
    default:
      break;
  }
}

// Uses up the first open story offer of the shop: the consumables' two offers only for their own items of
// tab 5; the others whatever was bought.
void useStoryOffer(mainclip& game) {
  const int no = game.shopItemTyp == 5 ? game.shopItemNo : 0;
  const std::array<int*, 8> offers = {&game.storyEventDiscountTypNum9,  &game.storyEventDiscountTypNum10,
                                      &game.storyEventDiscountTypNum11, &game.storyEventDiscountTypNum12,
                                      &game.storyEventDiscountTypNum13, &game.storyEventDiscountTypNum14,
                                      &game.storyEventDiscountTypNum15, &game.storyEventDiscountTypNum16};
  for (int* offer : offers) {
    if (*offer != 1) continue;
    if (offer == &game.storyEventDiscountTypNum12) {
      if (no >= 4 && no <= 6) *offer = 0;
    } else if (offer == &game.storyEventDiscountTypNum13) {
      if ((no >= 1 && no <= 3) || no == 7) *offer = 0;
    } else {
      *offer = 0;
    }
    return;
  }
}

void refreshAfterPurchase(mainclip& game) {
  // The shop on top redraws over the map and over a day alike.
  if (game.gameMenuNum == 5) {
    if (game.shopMenuPointSet) game.shopMenuPointSet(game);
    if (game.shopItemInfoViewProc) game.shopItemInfoViewProc(game);
  }
  if (game.mapStoreMenuNum < 21 || game.mapStoreMenuNum > 24) return;
  if (game.salesPointSet) game.salesPointSet(game);
  if (game.shopItemTyp != 6) return;
  switch (game.shopItemNo) {
    case 2:
      if (game.warehouseUnlockViewSet) game.warehouseUnlockViewSet(game, 1);
      if (game.warehouseDeliveryTimerEnd) game.warehouseDeliveryTimerEnd(game);
      break;
    case 7:
      if (game.warehouseUnlockViewSet) game.warehouseUnlockViewSet(game, 2);
      break;
    case 3:
    case 4:
      if (game.warehouseDecoSet) game.warehouseDecoSet(game, 1);
      break;
    case 8:
    case 9:
      if (game.warehouseDecoSet) game.warehouseDecoSet(game, 2);
      break;
    default:
      break;
  }
}

int& heldItem(mainclip& game, int kind) {
  auto& held = game.shopItemHoldInfoArray;
  if (held.size() < static_cast<std::size_t>(kind)) held.resize(kind, 0);
  return held[kind - 1];
}

bool isItemKind(int kind) {
  return kind >= 1 && kind <= shopItemKinds;
}

}  // namespace

void shopPurchaseBegin(mainclip& game) {
  game.shopPurchaseDrawNum = 0;
  game.shopPurchaseRefusedNum = 0;
  game.shopPurchaseGrantsTaken.clear();
  game.shopPurchaseGrantsOut = 0;
  game.shopPurchaseCounted.clear();
  game.shopPurchaseItemsAdded.clear();
}

void shopPurchaseCountProc(mainclip& game, int kind, std::int64_t amount) {
  researchProgressPlusProc(game, kind, amount);
  game.shopPurchaseCounted.emplace_back(kind, amount);
}

bool shopItemSelectSet(mainclip& game, int tab, int row, int quantity) {
  const auto shopRow = data::shopRow(tab, row);
  if (!shopRow) return false;
  data::Price price = shopRow->price;
  if (tab == 6 && row == materialBoxSpace && game.materialBoxMaxNum >= data::currentMaterialBoxMaxNum)
    return false;  // the box is full grown: the row shows "MAX"
  if (tab == 6 && (row == 5 || row == 6)) {
    const auto mannequin = row == 5 ? data::Mannequin::Cloth : data::Mannequin::Sundry;
    const int level = row == 5 ? game.storeClothMannequinTyp : game.storeSundryMannequinTyp;
    if (level >= 1) {
      const auto next = data::mannequinLevelRow(mannequin, level);
      if (!next || next->nextLevel == 0) return false;
      price = next->price;
    }
  }
  const int q = tab == 5 ? std::clamp(quantity, 1, data::shopBatchMaxNum) : 1;
  price.amount *= q;
  select(game, tab, row, word(game, shopRow->nameKey), price, shopRow->amount * q);
  return true;
}

bool warehouseOfferSelectSet(mainclip& game, int upgrade) {
  if (upgrade != 2 && upgrade != 7) return false;
  const data::Price price =
      data::inGold(upgrade == 2 ? data::warahouseOpenPriceNum : data::addWarahouseOpenPriceNum);
  select(game, 6, upgrade, word(game, "shopdlg.offer." + std::to_string(upgrade)), price, 1);
  return true;
}

void shopItemBuyProc(mainclip& game) {
  // A currency bought for a currency (the currency tabs, the point package): its price and its gains are
  // kept on the device together before any of them goes, and the gains go once the server has taken the
  // price, so that a kill or a refused price anywhere leaves the purchase whole or not made.
  const bool currencyForCurrency = game.shopItemTyp == 2 || game.shopItemTyp == 3 || game.shopItemTyp == 4 ||
                                   (game.shopItemTyp == 8 && game.shopItemNo == 1);
  if (currencyForCurrency && game.link) {
    game.link->gather();
    game.shopPurchasePriceOwedNum = 1;
  }
  // The spend is answered on a lane of its own: a refused save or grant gives the price back only once the
  // server has taken it.
  purchaseSpendProc(game, game.shopItemPriceTyp, game.shopItemPrice);
  game.shopPurchasePriceOwedNum = 0;
  const std::int64_t num = game.shopItemNum;
  // Everything but an upgrade (which waits on its own save) notes what it paid and marks its grant, so
  // that a grant the server refuses gives the price back.
  const bool grants = game.shopItemTyp != 6;
  const std::vector<int> heldBefore = game.shopItemHoldInfoArray;
  if (grants) {
    shopPurchaseBegin(game);
    game.shopPurchasePaidTyp = game.shopItemPriceTyp;
    game.shopPurchasePaid = game.shopItemPrice;
    game.shopPurchaseGrantSending = 1;
  }
  switch (game.shopItemTyp) {
    case 2:
      passionPlusProc(game, num);
      shopPurchaseCountProc(game, achievePassionBought, num);
      break;
    case 3:
      luckPlusProc(game, num);
      shopPurchaseCountProc(game, achieveLuckBought, num);
      break;
    case 4:
      goldPlusProc(game, num);
      shopPurchaseCountProc(game, achieveGoldBought, num);
      break;
    case 5:
      shopItemPlusProc(game, game.shopItemNo, num);
      game.shopItemBoughtNum = num;
      shopPurchaseCountProc(game, achieveItemsBought, 1);  // one a purchase, whatever the quantity
      break;
    case 6:
      // What was paid goes back should the server refuse the upgrade's save.
      game.shopUpgradePaidTyp = game.shopItemPriceTyp;
      game.shopUpgradePaid = game.shopItemPrice;
      shopItemUpgradeProc(game, game.shopItemNo);
      break;
    case 8:
      shopItemPackageProc(game, game.shopItemNo);
      break;
    default:
      break;
  }
  game.shopPurchaseGrantSending = 0;
  game.shopPurchasePriceId.clear();
  if (currencyForCurrency && game.link) game.link->flush();
  if (!grants) return;
  game.shopPurchasePriceWaiting = game.shopUpgradeSpendWaitNum == purchaseSpendOut ? 1 : 0;
  auto& added = game.shopPurchaseItemsAdded;
  added.assign(game.shopItemHoldInfoArray.size(), 0);
  for (std::size_t k = 0; k < added.size(); ++k)
    added[k] = game.shopItemHoldInfoArray[k] - (k < heldBefore.size() ? heldBefore[k] : 0);
}

void shopItemBuyEnd(mainclip& game) {
  shopStoryEvents(game);
  useStoryOffer(game);
  refreshAfterPurchase(game);
}

void shopItemPlusProc(mainclip& game, int kind, std::int64_t amount) {
  if (!isItemKind(kind)) return;
  heldItem(game, kind) += static_cast<int>(amount);
  game.shopItemSaveTypNum = 1;
  server::shopItemHoldSave(game);
  // A story's consumable bonus repeats the last purchase through here, and ends the story's offer.
  if (game.isStoryModeNum == 1 && game.storyEventRewardTyp == 12) {
    if (game.storyEventDiscountTypNum12 == 1)
      game.storyEventDiscountTypNum12 = 0;
    else if (game.storyEventDiscountTypNum13 == 1)
      game.storyEventDiscountTypNum13 = 0;
    if (game.storyMCMove) game.storyMCMove(game, "storyend");
    // The open shop's panel shows the new holding under the story.
    if (game.gameMenuNum == 5 && game.shopItemInfoViewProc) game.shopItemInfoViewProc(game);
  }
}

void shopItemPackagePlusProc(mainclip& game, int kind1, std::int64_t amount1, int kind2, std::int64_t amount2,
                             int kind3, std::int64_t amount3) {
  for (auto [kind, amount] :
       {std::pair{kind1, amount1}, std::pair{kind2, amount2}, std::pair{kind3, amount3}})
    if (isItemKind(kind)) heldItem(game, kind) += static_cast<int>(amount);
  game.shopItemSaveTypNum = 1;
  server::shopItemHoldSave(game);
}

void shopItemUpgradeProc(mainclip& game, int item) {
  if (item < 1 || item > static_cast<int>(upgrades.size())) return;
  const Upgrade& u = upgrades[item - 1];
  int& level = game.*u.field;
  game.shopUpgradeWaitNo = item;
  game.shopUpgradeLevelBefore = level;
  if (item == materialBoxSpace) {
    materialBoxUpgradeProc(game, server::upgradeSaveTag);  // five more, up to the box's limit, and its save
    return;
  }
  if (u.opens)
    level = 1;
  else
    level += (item == sundryMannequinUpgrade && level == 4) ? 2 : 1;  // the sundry mannequin has no level 5
  if (u.limit > 0) level = std::min(level, u.limit);
  const server::SaveValues values = {{u.key, std::to_string(level)}};
  if (u.save == UpgradeSave::StoreRack) {
    server::zgQuillaModeStoreRackSave(game, values, server::upgradeSaveTag);
  } else {
    game.dataShopInfoTypNum = 1;
    server::zgQuillaModeShopInfoSave(game, values, server::upgradeSaveTag);
  }
}

void shopItemUpgradeRefused(mainclip& game) {
  const int item = game.shopUpgradeWaitNo;
  if (item < 1 || item > static_cast<int>(upgrades.size())) return;
  game.shopUpgradeWaitNo = 0;
  game.*upgrades[item - 1].field = game.shopUpgradeLevelBefore;
  const std::int64_t paid = std::exchange(game.shopUpgradePaid, 0);
  if (item == materialBoxSpace) {
    // Paid at the story's half price, the offer stays open for the next try.
    if (paid > 0 && paid < materialBoxUpgradeFullPrice()) game.storyEventDiscountTypNum14 = 1;
    // The preparation dialog and the atelier's box show the size the box is back at.
    for (const auto* redraw :
         {&game.materialNumSet5, &game.materialBoxUpgradePriceSet5, &game.materialBoxRefusedSet5})
      if (*redraw) (*redraw)(game);
    if (game.mapStoreMenuNum == 22 && game.materialBoxNumSet) game.materialBoxNumSet(game);
  }
  purchaseRefundProc(game, game.shopUpgradePaidTyp, paid);
}

void shopItemPurchaseRefused(mainclip& game) {
  const std::vector<int> added = std::exchange(game.shopPurchaseItemsAdded, {});
  for (std::size_t k = 0; k < added.size() && k < game.shopItemHoldInfoArray.size(); ++k)
    game.shopItemHoldInfoArray[k] = std::max(0, game.shopItemHoldInfoArray[k] - added[k]);
  purchaseRefundProc(game, game.shopPurchasePaidTyp, std::exchange(game.shopPurchasePaid, 0));
  researchProgressUndoProc(game, std::exchange(game.shopPurchaseCounted, {}));
  if (std::exchange(game.shopPurchaseDrawNum, 0) == 1 && game.clothDrawRefusedProc)
    game.clothDrawRefusedProc(game);
  // A day scene's boost items show what is held.
  if (game.mapStoreMenuNum >= 21 && game.mapStoreMenuNum <= 24) {
    if (game.salesShopItemSet) game.salesShopItemSet(game);
    if (game.atelierShopItemSet) game.atelierShopItemSet(game);
  }
}

void shopItemPriceRefused(mainclip& game) {
  if (std::exchange(game.shopPurchasePriceWaiting, 0) != 1) return;
  if (std::exchange(game.shopPurchaseRefusedNum, 1) != 0) return;  // a grant's refusal came first
  const bool itemsAdded = std::ranges::any_of(game.shopPurchaseItemsAdded, [](int n) { return n > 0; });
  shopItemPurchaseRefused(game);
  server::purchaseGrantsTakeBack(game);
  // The consumables' save went out with the purchase: the server keeps the holdings as they are again, and
  // that save's answer no longer shows a result.
  game.shopItemSaveTypNum = 0;
  if (itemsAdded) server::shopItemHoldSave(game);
  // The wait ends in its notice, also when a grant's answer had already shown the result.
  if (game::messageMCShows(game, "shopitembuyend")) game.messageMC->moveTo("shopitembuying");
  if (game.waitDialogFailProc) game.waitDialogFailProc(game);
}

void shopItemPackageProc(mainclip& game, int item) {
  const auto contents = data::shopPackageContents(item);
  if (contents.empty()) return;
  if (item == 1) {
    // The point package pays passion, luck and gold, in this order.
    auto amountOf = [&contents](data::RewardKind currency) {
      for (const data::Grant& g : contents)
        if (g.currency == currency) return g.amount;
      return data::Gold{0};
    };
    passionPlusProc(game, amountOf(data::RewardKind::Passion));
    luckPlusProc(game, amountOf(data::RewardKind::Luck));
    goldPlusProc(game, amountOf(data::RewardKind::Gold));
    return;
  }
  std::array<std::pair<int, std::int64_t>, 3> items{};
  for (std::size_t i = 0; i < items.size() && i < contents.size(); ++i)
    items[i] = {static_cast<int>(contents[i].item), contents[i].amount};
  shopItemPackagePlusProc(game, items[0].first, items[0].second, items[1].first, items[1].second,
                          items[2].first, items[2].second);
}

}  // namespace rules
