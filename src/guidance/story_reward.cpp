// The accept button's reward step: a currency, a staff trial or hire, the materials at half price, an
// item doubled, or an offer flag and the way to the feature that honours it.
#include <optional>

#include "atelier/atelier.h"
#include "atelier/desk.h"
#include "data/staff.h"
#include "day/ready_dialog.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "guidance/story.h"
#include "guidance/story_window.h"
#include "hub/map.h"
#include "manage/staff_purchase.h"
#include "rules/materials.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "shop/shop_screen.h"
#include "stage/stage.h"

namespace guidance {

namespace {

using game::mainclip;

bool onMap(const mainclip& g) {
  return g.mapStoreMenuNum == 1;
}
bool inDay(const mainclip& g) {
  return g.mapStoreMenuNum >= 21 && g.mapStoreMenuNum <= 24;
}
bool shopOpenOnMap(const mainclip& g) {
  return g.gameMenuNum == 5 && onMap(g);
}

hub::MapScreen* mapScreen(mainclip& g) {
  return dynamic_cast<hub::MapScreen*>(g.menuMC[1]);
}

// Leaving the map for a menu, as the map's own buttons do.
void leaveMapFor(mainclip& g, int menu) {
  if (hub::MapScreen* map = mapScreen(g)) map->mapOutSet();
  game::menuProc(g, menu);
}

// The area dialog of the area after the boutique's.
void nextAreaDialog(mainclip& g) {
  if (hub::MapScreen* map = mapScreen(g)) map->mcAreaProc(g.mapAreaNum + 1);
}

void shopTab(mainclip& g, int tab) {
  if (g.shopMenuNumSet) g.shopMenuNumSet(g, tab);
}

// The shop offers' way to their tab: switched at once in the open shop, else the shop opens on it (on the
// map) or will open on it (in a day).
void toShopTab(mainclip& g, int rewardTyp, int amount, int tab) {
  const bool itemOffer = rewardTyp == 12 || rewardTyp == 13;
  if (shopOpenOnMap(g)) {
    if (!itemOffer || amount == 50)
      if (auto* shop = dynamic_cast<shop::ShopScreen*>(g.menuMC[5])) shop->shopMenuSet(tab);
    return;
  }
  if (onMap(g)) {
    shopTab(g, tab);
    leaveMapFor(g, 5);
  } else if (inDay(g)) {
    shopTab(g, tab);
  }
}

// The hire offer's place: 1 store, 2 atelier, 0 none. The store is looked at first.
int hirePlace(const mainclip& g) {
  if (g.storyEventCategory != 3) return 0;
  const int id = g.storyEventTyp;
  if (id >= 37 && id <= 45 && id % 2 == 1 && g.storyEventStoreStaffEmployNum != 0) return 1;
  if (g.storyEventStoreStaffEmployNum != 0) return 0;
  if (id >= 47 && id <= 55 && id % 2 == 1 && g.storyEventAtelierStaffEmployNum != 0) return 2;
  return 0;
}

// The trial person of a place hired at half the catalogue price; false when there is nobody to hire.
bool storyStaffHire(mainclip& g, int place) {
  const int kind = place == 1 ? g.storyEventStoreStaffEmployNum : g.storyEventAtelierStaffEmployNum;
  const int person = place == 1 ? g.storyEventStoreStaffTrySubNum : g.storyEventAtelierStaffTrySubNum;
  const std::optional<data::StaffRow> row = data::staffRow(static_cast<data::Place>(place), kind, person);
  if (!row) return false;
  storyMCMove(g, "storysaving");
  const stage::Words& words = g.stage.words();
  g.staffEmployTyp = place;
  g.staffEmploySub = kind;
  g.staffEmployNum = person;
  g.staffEmployName = words.get(row->nameKey, g.gameLanguage);
  g.staffEmployExp = words.get(row->expKey, g.gameLanguage);
  g.staffEmployUnlockLevel = row->unlockLevel;
  g.staffEmployPriceTyp = static_cast<int>(row->price.typ);
  g.staffEmployPrice = row->price.amount / 2;
  const std::int64_t have = row->price.typ == data::PriceTyp::Gold ? g.qmGoldNum : g.qmBroochNum;
  if (row->price.typ != data::PriceTyp::Free && have < g.staffEmployPrice) {
    storyMCMove(g, "storypointshortage");
    return true;
  }
  manage::staffEmployProc(g);
  return true;
}

// Reward type 18: the whole material box filled for half its price, the atelier's desk shut first.
void storyMaterialsFill(mainclip& g) {
  if (g.mapStoreMenuNum == 22)
    if (auto* a = dynamic_cast<atelier::Atelier*>(g.menuMC[22])) atelier::clothdeskMoveStart(*a, 1);
  storyMCMove(g, "storysaving");
  // Checked here too, so that a shortage shows on the window whatever other dialog is open beneath it.
  if (g.qmGoldNum < rules::materialAllFullPrice(g)) {
    storyMCMove(g, "storypointshortage");
    return;
  }
  rules::materialAllFullBuy(g);
}

// The offers that simply stand once accepted: every type above 5 but 7, 8, 12 and 18, with its flag.
struct OfferFlag {
  int rewardTyp;
  int mainclip::*flag;
};
constexpr OfferFlag offerFlags[] = {
    {6, &mainclip::storyEventDiscountTypNum6},   {9, &mainclip::storyEventDiscountTypNum9},
    {10, &mainclip::storyEventDiscountTypNum10}, {11, &mainclip::storyEventDiscountTypNum11},
    {13, &mainclip::storyEventDiscountTypNum13}, {14, &mainclip::storyEventDiscountTypNum14},
    {15, &mainclip::storyEventDiscountTypNum15}, {16, &mainclip::storyEventDiscountTypNum16},
    {17, &mainclip::storyEventDiscountTypNum17}, {19, &mainclip::storyEventDiscountTypNum19},
    {20, &mainclip::storyEventDiscountTypNum20}, {21, &mainclip::storyEventDiscountTypNum21},
    {22, &mainclip::storyEventDiscountTypNum22},
};

void offerSet(mainclip& g, int rewardTyp) {
  for (const OfferFlag& o : offerFlags)
    if (o.rewardTyp == rewardTyp) g.*o.flag = 1;
}

void trialStart(mainclip& g, int id) {
  if (id >= 36 && id <= 44 && id % 2 == 0) g.storyEventStoreStaffEmployNum = (id - 34) / 2;
  if (id >= 46 && id <= 54 && id % 2 == 0) g.storyEventAtelierStaffEmployNum = (id - 44) / 2;
}

// Reward type 0: a trial starts; on the map some events lead somewhere.
void noReward(mainclip& g, int category) {
  const int id = g.storyEventTyp;
  if (category != 3) return;
  trialStart(g, id);
  if (!onMap(g)) return;
  if (id == 1) nextAreaDialog(g);
  if (id == 31 || id == 76) leaveMapFor(g, 11);  // the visit screen loads a boutique as it opens
  if (id == 74) leaveMapFor(g, 6);
}

void doneMark(mainclip& g, int category) {
  if (category == 1 && g.storyEventTyp > 0) storyEventTyp1DataSaveProc(g, g.storyEventTyp);
  if (category >= 2 && category <= 4) {
    const int slot = g.storyEventSaveNum[static_cast<std::size_t>(category)];
    if (slot > 0) storyEventDataSaveProc(g, category, slot);
  }
}

}  // namespace

std::int64_t storyItemBonus(const mainclip& g) {
  // Only a consumable selected in the open shop can be given again: the lot last bought of it.
  if (g.storyEventRewardTyp != 12 || g.storyEventRewardNum != 1 || g.gameMenuNum != 5 || g.shopItemTyp != 5 ||
      g.shopItemNo < 1 || g.shopItemNo > 8)
    return 0;
  return g.shopItemBoughtNum > 0 ? g.shopItemBoughtNum : g.shopItemNum;
}

bool storyHireOffer(const mainclip& g) {
  return hirePlace(g) != 0;
}

void storyEventRewardProc(mainclip& g, int category, int t, int a) {
  const int place = hirePlace(g);
  bool immediateDouble = false;
  switch (t) {
    case 0:
      noReward(g, category);
      break;
    case 1:
      rules::broochPlusProc(g, a, "스토리이벤트");
      break;
    case 2:
      if (place == 1)
        storyStaffHire(g, 1);
      else
        rules::passionPlusProc(g, a);
      break;
    case 3:
      if (place == 2)
        storyStaffHire(g, 2);
      else
        rules::luckPlusProc(g, a);
      break;
    case 4:
      rules::goldPlusProc(g, a);
      break;
    case 5:
      rules::shopPointPlusProc(g, a);
      break;
    case 7:
      g.storyEventDiscountTypNum7 = 1;
      g.storyEventDiscountTypNum7_1 = category == 3 && g.storyEventTyp == 35 ? 1 : 2;
      break;
    case 8:
      if (category == 3 && g.storyEventTyp >= 56 && g.storyEventTyp <= 65)
        g.storyEventDiscountTypNum8 = g.storyEventTyp - 55;
      break;
    case 12:
      g.storyEventDiscountTypNum12 = 1;
      immediateDouble = storyItemBonus(g) > 0;
      break;
    case 18:
      storyMaterialsFill(g);
      break;
    default:
      offerSet(g, t);
      break;
  }
  // The item bought in the open shop, given once more; its save's step ends the offer and the window's wait.
  if (immediateDouble) {
    storyMCMove(g, "storysaving");
    rules::shopItemPlusProc(g, g.shopItemNo, storyItemBonus(g));
  }

  doneMark(g, category);

  switch (t) {
    case 6:
      if (onMap(g)) game::messageMCOpen(g, "adver");
      break;
    case 7:
      if (onMap(g)) leaveMapFor(g, 3);
      break;
    case 8:
      if (onMap(g)) leaveMapFor(g, 4);
      break;
    case 9:
      toShopTab(g, t, a, 4);
      break;
    case 10:
      toShopTab(g, t, a, 2);
      break;
    case 11:
      toShopTab(g, t, a, 3);
      break;
    case 12:
    case 13:
      toShopTab(g, t, a, 5);
      break;
    case 14:
      if (game::messageMCShows(g, "gameready")) {
        if (g.materialBoxUpgradePriceSet5) g.materialBoxUpgradePriceSet5(g);
      } else if (onMap(g)) {
        shopTab(g, 6);
        leaveMapFor(g, 5);
      }
      break;
    case 15:
      toShopTab(g, t, a, 8);
      break;
    case 16:
      toShopTab(g, t, a, 7);
      break;
    case 17:
      if (onMap(g)) leaveMapFor(g, 6);
      break;
    case 19:
      if (onMap(g) && game::messageMCShows(g, "gameready")) day::salesPromotionPriceSet5(g);
      break;
    case 20:
    case 21:
      if (onMap(g)) leaveMapFor(g, 7);
      break;
    case 22:
      if (onMap(g)) nextAreaDialog(g);
      break;
    default:
      break;
  }
}

}  // namespace guidance
