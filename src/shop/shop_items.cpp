// The shop's rows: what the panel shows for a row (its price after the story offers, its label and
// counters), the panel itself and the selection it fills, the quantity of a consumable, the list's taps
// and the buy button.
#include <algorithm>
#include <string>

#include "data/limits.h"
#include "data/shop.h"
#include "data/unlocks.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "shop/shop_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "stage/text.h"

namespace shop {

namespace {

using game::mainclip;
using stage::Clip;

// These tab numbers double as the frames of mc_menuclip: shopItemInfoViewProc sends the list to
// frame `tab`, and the unlock checks compare its current frame with upgradesTab. Renumbering a tab
// means moving its frame too.
constexpr int itemsTab = 5, upgradesTab = 6, drawTab = 7;
// Taps stop at slot 10, while the highlight loop clears 11 backgrounds. A row 11 can therefore be
// lit by a direct call to shopItemInfoViewProc but not by a tap.
constexpr int listSlots = 10, highlights = 11;
constexpr int clothMannequin = 5, sundryMannequin = 6;

std::string word(const mainclip& game, const std::string& key) {
  return key.empty() ? std::string{} : game.stage.words().get(key, game.gameLanguage);
}

// A half-price offer: with the offers in this order, the first that names the tab decides, even where it
// then leaves the row's price alone.
bool halvedByOffer(const mainclip& game, int tab, int item) {
  // The reward number picks the kind of offer, 50 here and 1 in doubledByOffer, so a row is never
  // both halved and doubled.
  if (game.storyEventRewardNum != 50) return false;
  const bool spreeRow = item == 4 || item == 5 || item == 6 || item == 8;
  if (game.storyEventDiscountTypNum9 == 1 && tab == 4) return true;
  if (game.storyEventDiscountTypNum10 == 1 && tab == 2) return true;
  if (game.storyEventDiscountTypNum11 == 1 && tab == 3) return true;
  // Returning spreeRow, and not falling through, is what makes the first offer final. With offers
  // 12 and 13 both on, row 1 of tab 5 gets false here and never reaches offer 13, which would have
  // halved it.
  if (game.storyEventDiscountTypNum12 == 1 && tab == itemsTab) return spreeRow;
  if (game.storyEventDiscountTypNum13 == 1 && tab == itemsTab) return !spreeRow;
  if (game.storyEventDiscountTypNum14 == 1 && tab == upgradesTab) return true;
  if (game.storyEventDiscountTypNum15 == 1 && tab == 8) return true;
  return false;
}

// A double-amount offer, tried the same way; the upgrades and the packages have none.
bool doubledByOffer(const mainclip& game, int tab, int item) {
  if (game.storyEventRewardNum != 1) return false;
  const bool spreeRow = item == 4 || item == 5 || item == 6 || item == 8;
  if (game.storyEventDiscountTypNum9 == 1 && tab == 4) return true;
  if (game.storyEventDiscountTypNum10 == 1 && tab == 2) return true;
  if (game.storyEventDiscountTypNum11 == 1 && tab == 3) return true;
  if (game.storyEventDiscountTypNum12 == 1 && tab == itemsTab) return spreeRow;
  // The rows are named one by one here, where the halving takes whatever lies outside 4, 5, 6 and
  // 8. A row 9 on this tab would be halved but not doubled.
  if (game.storyEventDiscountTypNum13 == 1 && tab == itemsTab)
    return item == 1 || item == 2 || item == 3 || item == 7;
  return false;
}

// What an upgrade row holds now, and the label its buy button wears.
struct UpgradeState {
  std::int64_t hold;
  ShopBuyLabel label;
};
UpgradeState upgradeState(const mainclip& game, int item) {
  using L = ShopBuyLabel;
  // A step up to its top (the box, a mannequin), a thing bought once (a warehouse), or a rack of a
  // warehouse that must be owned first.
  const auto step = [](int level, int top) {
    // Testing with >= keeps a level above the top on Max, so it is not offered for sale again.
    return UpgradeState{level, level >= top ? L::Max : L::Purchase};
  };
  const auto once = [](int owned) { return UpgradeState{owned, owned == 1 ? L::Owned : L::Purchase}; };
  const auto rack = [](int owned, int racks, int limit, L need) {
    // The missing warehouse is tested before the rack count, so the row asks for its warehouse
    // whatever number of racks is stored.
    return UpgradeState{racks, owned != 1 ? need : racks == limit ? L::Max : L::Purchase};
  };
  switch (item) {
    case 1:
      return step(game.materialBoxMaxNum, data::currentMaterialBoxMaxNum);
    case 2:
      return once(game.warehouseHoldNum);
    case 3:
      return rack(game.warehouseHoldNum, game.warehouseClothRackHoldNum,
                  data::currentWareHouseClothRackMaxNum, L::NeedWarehouse1);
    case 4:
      return rack(game.warehouseHoldNum, game.warehouseSundryRackHoldNum,
                  data::currentWareHouseSundryRackMaxNum, L::NeedWarehouse1);
    case 5:
      return step(game.storeClothMannequinTyp, data::currentStoreClothMannequinUpgradeMaxNum);
    case 6:
      return step(game.storeSundryMannequinTyp, data::currentStoreSundryMannequinUpgradeMaxNum);
    case 7:
      return once(game.warehouseAddHoldNum);
    case 8:
      return rack(game.warehouseAddHoldNum, game.addWarehouseClothRackHoldNum,
                  data::currentWareHouseClothRackMaxNum, L::NeedWarehouse2);
    case 9:
      return rack(game.warehouseAddHoldNum, game.addWarehouseSundryRackHoldNum,
                  data::currentWareHouseSundryRackMaxNum, L::NeedWarehouse2);
    default:
      return {0, L::Purchase};
  }
}

// Purchase takes the default branch. btnItembuy recognises a purchasable row by the text under
// this key, so another label must not share its wording.
const char* labelKey(ShopBuyLabel label) {
  switch (label) {
    case ShopBuyLabel::Max:
      return "shop.button.max";
    case ShopBuyLabel::Owned:
      return "shop.button.owned";
    case ShopBuyLabel::NeedWarehouse1:
      return "shop.button.needwarehouse1";
    case ShopBuyLabel::NeedWarehouse2:
      return "shop.button.needwarehouse2";
    default:
      return "shop.button.buy";
  }
}

// The fallback is used only when the list has no levels; otherwise its first entry decides, with
// no search for the smallest.
int firstLevel(int list, int fallback) {
  const auto levels = data::possibleActionUnlockLevel(list);
  return levels.empty() ? fallback : levels.front();
}

}  // namespace

// Works out a row without changing the game or the screen. The order matters: the table's price,
// then a mannequin's own step in its place, then the half-price offer, then the unit values, then
// the double amount.
std::optional<ShopPanel> shopPanelOf(const mainclip& game, int tab, int item) {
  const auto row = data::shopRow(tab, item);
  if (!row) return std::nullopt;
  ShopPanel p;
  p.name = word(game, row->nameKey);
  p.unlockLevel = row->unlockLevel;
  p.priceTyp = static_cast<int>(row->price.typ);
  p.price = row->price.amount;
  std::string expKey = row->expKey;
  // A mannequin that stands already shows its next step's price and what that step brings.
  if (tab == upgradesTab && (item == clothMannequin || item == sundryMannequin)) {
    const bool cloth = item == clothMannequin;
    const int level = cloth ? game.storeClothMannequinTyp : game.storeSundryMannequinTyp;
    // When the level has no step row, the price and text of the shop row stay as they are.
    if (const auto step =
            data::mannequinLevelRow(cloth ? data::Mannequin::Cloth : data::Mannequin::Sundry, level)) {
      p.priceTyp = static_cast<int>(step->price.typ);
      p.price = step->price.amount;
      expKey = step->expKey;
    }
  }
  // Halving after the mannequin step makes the offer count for the step's price as well. It is
  // integer division, so a price of 75 becomes 37.
  if (halvedByOffer(game, tab, item)) p.price /= 2;
  p.exp = word(game, expKey);
  p.amount = row->amount;
  p.unitPrice = p.price;
  // Taken before the doubling below, while unitPrice is taken after the halving. Larger quantities
  // therefore multiply the reduced price but add the plain amount for each further unit.
  p.unitEarn = p.amount;
  if (doubledByOffer(game, tab, item)) p.amount *= 2;
  switch (tab) {
    case 2:
    case 3:
    case 4:
      p.earnShown = true;
      break;
    case itemsTab: {
      p.earnShown = p.holdShown = true;
      const auto& held = game.shopItemHoldInfoArray;
      // Rows count from 1 and the held list from 0, so row 3 reads entry 2. A list too short for
      // the row shows 0.
      p.hold = static_cast<std::size_t>(item) <= held.size() ? held[static_cast<std::size_t>(item - 1)] : 0;
      break;
    }
    case upgradesTab: {
      const UpgradeState u = upgradeState(game, item);
      p.holdShown = true;
      p.hold = u.hold;
      p.label = u.label;
      break;
    }
    default:
      break;
  }
  return p;
}

std::int64_t shopQuantityPrice(std::int64_t unitPrice, int n) {
  return unitPrice * n;
}

// The first unit carries any doubling and the others do not. A row of 10 under a double offer has
// firstAmount 20 and unitEarn 10, so n = 3 gives 20 + 2 * 10 = 40, not 60.
std::int64_t shopQuantityAmount(std::int64_t firstAmount, std::int64_t unitEarn, int n) {
  return firstAmount + (n - 1) * unitEarn;
}

// Selects a row and redraws the panel from scratch. Taps, tab changes and the main object's
// shopItemInfoViewProc hook all come through here, so each of them also puts the quantity back to
// 1.
void ShopScreen::shopItemInfoViewProc(int item) {
  Clip& s = *clip_;
  const int tab = shopMenuNum;
  shopItemNum = item;
  Clip& list = s.child("mc_menuclip");
  // The list must reach its frame before the three checks below, since they return at once on any
  // frame but the upgrades'.
  list.gotoAndStop(tab);
  if (tab == upgradesTab) {
    warehouseUnlockLevelCheck();
    mannequinUnlockLevelCheck();
    addWarehouseUnlockLevelCheck();
  }
  const auto p = shopPanelOf(game, tab, item);
  // For a row the tab lacks, the panel and the game's shopItem fields keep their former values,
  // though shopItemNum has already moved.
  if (!p) return;
  game.shopItemTyp = tab;
  game.shopItemNo = item;
  game.shopItemName = p->name;
  game.shopItemUnlockLevel = p->unlockLevel;
  game.shopItemPriceTyp = p->priceTyp;
  game.shopItemPrice = p->price;
  game.shopItemExp = p->exp;
  game.shopItemNum = p->amount;
  // itemPlusMinusProc computes its totals from these three values, so they must be stored together
  // for the same row.
  tempPrice = p->unitPrice;
  tempEarn = p->unitEarn;
  firstEarn_ = p->amount;

  Clip& panel = s.child("mc_iteminfoclip");
  panel.gotoAndStop(2);
  // Reset before quantityButtonsSet, which reads it to choose the visible buttons.
  itemBuyNum = 1;
  if (tab == itemsTab) {
    quantityButtonsSet();
  } else {
    for (const char* b : {"mc_itemplus", "mc_itemminus", "mc_itemmax"}) panel.child(b).setVisible(false);
  }
  Clip& picture = panel.child("mc_dpclip");
  // The frame label joins tab and row: row 3 of tab 5 shows "dp5_3".
  picture.gotoAndStop("dp" + std::to_string(tab) + "_" + std::to_string(item));
  Clip& currency = panel.child("mc_pricetyp");
  // The price type is also the icon's frame number. A type of 0 hides the icon and leaves its
  // frame alone.
  currency.setVisible(p->priceTyp > 0);
  if (p->priceTyp > 0) currency.gotoAndStop(p->priceTyp);
  panel.child("txt_price").setText(std::to_string(p->price));
  panel.child("txt_name").setText(p->name);
  panel.child("txt_exp").setText(p->exp);
  Clip& earn = panel.child("mc_earn");
  earn.setVisible(p->earnShown);
  earn.child("txt_num").setText(std::to_string(p->amount));
  game::languageFrame(game, earn.child("mc_textclip"));
  Clip& hold = panel.child("mc_hold");
  hold.setVisible(p->holdShown);
  hold.child("txt_hold").setText(std::to_string(p->hold));
  game::languageFrame(game, hold.child("mc_textclip"));
  Clip& buy = panel.child("btn_itembuy");
  buy.setVisible(true);
  buy.gotoAndStop(p->label == ShopBuyLabel::Purchase ? 1 : 2);
  // This text is more than display: btnItembuy reads it back to decide whether the row can be
  // bought.
  buy.child("txt_name").setText(word(game, labelKey(p->label)));
  for (int k = 1; k <= highlights; ++k) s.child("mc_dpbg" + std::to_string(k)).gotoAndStop(1);
  if (item >= 1 && item <= highlights) s.child("mc_dpbg" + std::to_string(item)).gotoAndStop(2);
}

// The cover is also the lock, because mcMenuclipBtnBlankProc refuses a row whose cover is visible.
// If list 2 is empty the level is 3: a player at level 2 sees the cover, one at level 3 does not.
void ShopScreen::warehouseUnlockLevelCheck() {
  Clip& list = clip_->child("mc_menuclip");
  if (list.currentFrame() != upgradesTab) return;
  const int level = firstLevel(2, 3);
  Clip& cover = list.child("mc_unlock_warehouse");
  cover.setVisible(game.qmGameLevelNum < level);
  cover.child("txt_level").setText(std::to_string(level));
}

// Both mannequins share one unlock level, the first of list 7, or 4 when that list is empty.
void ShopScreen::mannequinUnlockLevelCheck() {
  Clip& list = clip_->child("mc_menuclip");
  if (list.currentFrame() != upgradesTab) return;
  const int level = firstLevel(7, 4);
  for (const char* name : {"mc_unlock_clothmannequin", "mc_unlock_sundrymannequin"}) {
    Clip& cover = list.child(name);
    cover.setVisible(game.qmGameLevelNum < level);
    cover.child("txt_level").setText(std::to_string(level));
  }
}

// This cover depends on owning the first warehouse, not on the player's level.
void ShopScreen::addWarehouseUnlockLevelCheck() {
  Clip& list = clip_->child("mc_menuclip");
  if (list.currentFrame() != upgradesTab) return;
  Clip& cover = list.child("mc_unlock_addwarehouse");
  cover.setVisible(game.warehouseHoldNum <= 0);
  game::languageFrame(game, cover.child("mc_textclip"));
}

// The three buttons by the quantity: at 1 no minus, at 10 only minus.
void ShopScreen::quantityButtonsSet() {
  Clip& panel = clip_->child("mc_iteminfoclip");
  panel.child("mc_itemminus").setVisible(itemBuyNum > 1);
  panel.child("mc_itemplus").setVisible(itemBuyNum < data::shopBatchMaxNum);
  panel.child("mc_itemmax").setVisible(itemBuyNum < data::shopBatchMaxNum);
}

void ShopScreen::itemPlusMinusProc(int step) {
  game::focus0(game);
  static constexpr const char* buttons[] = {"", "mc_itemplus", "mc_itemminus", "mc_itemmax"};
  if (step < 1 || step > 3 || shopMenuNum != itemsTab) return;
  Clip& panel = clip_->child("mc_iteminfoclip");
  Clip& button = panel.child(buttons[step]);
  // A press counts only while the button rests on frame 1. Until its animation is back there,
  // further presses leave the quantity unchanged.
  if (button.currentFrame() == 1) {
    button.gotoAndPlay(2);
    const int q = step == 3 ? data::shopBatchMaxNum
                            : std::clamp(itemBuyNum + (step == 1 ? 1 : -1), 1, data::shopBatchMaxNum);
    itemBuyNum = q;
    // The whole purchase from the unit values, so that max and minus agree with plus.
    game.shopItemPrice = shopQuantityPrice(tempPrice, q);
    game.shopItemNum = shopQuantityAmount(firstEarn_, tempEarn, q);
  }
  quantityButtonsSet();
  // These are written even when the press did not count; the stored totals are then unchanged, so
  // the same numbers appear again.
  panel.at("mc_earn.txt_num").setText(std::to_string(game.shopItemNum));
  panel.child("txt_price").setText(std::to_string(game.shopItemPrice));
}

void ShopScreen::mcMenuclipBtnBlankProc(int slot) {
  game::focus0(game);
  const int tab = shopMenuNum;
  // The row count comes from the tab's table, so blank areas below the last row do nothing.
  if (tab == drawTab || slot < 1 || slot > data::shopRowCount(tab) || slot > listSlots) return;
  if (tab == upgradesTab) {
    Clip& list = clip_->child("mc_menuclip");
    // Only these four rows have covers. Racks (3, 4, 8, 9) can still be selected without their
    // warehouse, and the buy button then names the one needed.
    const char* cover = slot == 2   ? "mc_unlock_warehouse"
                        : slot == 5 ? "mc_unlock_clothmannequin"
                        : slot == 6 ? "mc_unlock_sundrymannequin"
                        : slot == 7 ? "mc_unlock_addwarehouse"
                                    : nullptr;
    if (cover && list.child(cover).visible()) return;
  }
  shopItemInfoViewProc(slot);
  game::gameEffectSound(game, 4);
}

void ShopScreen::btnItembuy() {
  game::focus0(game);
  const std::string label = clip_->at("mc_iteminfoclip.btn_itembuy.txt_name").text();
  const auto& words = game.stage.words();
  // The label is compared with both the Korean and the English word, whichever language is set
  // now. Max, owned and warehouse labels match neither and end the tap without a sound.
  if (label != words.get("shop.button.buy", "ko") && label != words.get("shop.button.buy", "en")) return;
  shopItemBuyReady(shopMenuNum);
  game::gameEffectSound(game, 2);
}

void ShopScreen::shopItemBuyReady(int) {
  // Only opens the dialog; no currency is taken and nothing is granted at this point.
  game::messageMCOpen(game, "shopitembuy");
}

void ShopScreen::pointSet() {
  game::topUiPointSet(game);
}

}  // namespace shop
