/*
 * Pays a grant by passing its amount to the wallet method of its currency and, separately, to the
 * item holdings.
 */
#include "rules/grant.h"

#include "rules/shop_purchase.h"
#include "rules/wallet.h"

namespace rules {

void grantPay(game::mainclip& game, const data::Grant& grant, std::string_view broochReason) {
  using data::RewardKind;
  switch (grant.currency) {
    case RewardKind::Brooch:
      broochPlusProc(game, grant.amount, broochReason);
      break;
    case RewardKind::Passion:
      passionPlusProc(game, grant.amount);
      break;
    case RewardKind::Luck:
      luckPlusProc(game, grant.amount);
      break;
    case RewardKind::Gold:
      goldPlusProc(game, grant.amount);
      break;
    case RewardKind::ShopPoint:
      shopPointPlusProc(game, grant.amount);
      break;
    case RewardKind::None:
      break;
  }
  // This stands outside the switch: a grant that names both a currency and an item pays the full
  // amount in each, and one without a currency can still pay an item.
  if (grant.item != data::ShopItem::None) shopItemPlusProc(game, static_cast<int>(grant.item), grant.amount);
}

}  // namespace rules
