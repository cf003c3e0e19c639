// The game's limits and fixed prices, by feature: how many areas, racks, staff, tabs and orders
// there are, how long a day or a truck trip lasts, and what the fixed offers cost.
#pragma once

#include "data/types.h"

namespace data {

// Progression, areas and materials. The cloth catalogue's sizes are in cloth.h.
inline constexpr int currentAreaMaxNum = 18;
inline constexpr int currentLevelMaxNum = 200;
inline constexpr int currentMaterialKindNum = 14;     // codes "m1" .. "m14"
inline constexpr int currentMaterialBoxMaxNum = 200;  // the box grows by 5 an upgrade
inline constexpr int materialBoxUpgradeStep = 5;

// Business day, customers and racks.
inline constexpr int currentSalesStoreTimerMaxCount = 270;  // ticks of the one-second day clock
inline constexpr int extendedHoursExtraTicks = 120;         // a day with shop item 5
inline constexpr int currentCustomerAppearMaxNum = 15;      // customer slots
inline constexpr int currentCustomerMoveCheckNum = 9;       // catch width of an action point
inline constexpr int currentClothBuyMaxNum = 1;
inline constexpr int currentSundryBuyMaxNum = 1;
inline constexpr int currentSundryRackMaxNum = 9;  // items on a sundry rack
inline constexpr int currentAtelierClothRackMaxNum = 2;
inline constexpr int currentAtelierSundryRackMaxNum = 1;
inline constexpr int currentWareHouseClothRackMaxNum = 8;  // racks a warehouse can have
inline constexpr int currentWareHouseSundryRackMaxNum = 4;

// Items that one cloth rack holds, in every scene: more in the later areas.
int currentClothRackMaxNum(int mapAreaNum);
// Racks of the sales floor and its tiles, by store size 1..3; the atelier has size 1. 0 outside.
int storeClothRackCount(int storeSize);       // 2, 3, 3
int storeSundryRackCount(int storeSize);      // 1, 1, 2
int storeFloorTileCount(int storeSize);       // 36, 49, 64
int storeWallpaperPanelCount(int storeSize);  // 12, 14, 16
inline constexpr int atelierFloorTileCount = 36;
inline constexpr int atelierWallpaperPanelCount = 12;

// Decoration. The designs of each kind are counted by decoCount (decoration.h).
inline constexpr int currentStoreDecoKindsMaxNum =
    6;  // floor, wallpaper, racks, dressing room, packing stand, counter
inline constexpr int currentAtelierDecoKindsMaxNum = 4;  // floor, wallpaper, material box, design desk
inline constexpr int currentStoreDecoMannequinMaxNum = 10;
inline constexpr int currentStoreClothMannequinUpgradeMaxNum = 7;
inline constexpr int currentStoreSundryMannequinUpgradeMaxNum = 7;

// Staff and atelier. The members of each kind are counted by staffCount (staff.h).
inline constexpr int currentStoreStaffKindsMaxNum = 5;
inline constexpr int currentAtelierStaffKindsMaxNum = 5;
inline constexpr double currentAtelierStaffVitalMinusNum = 0.04;     // stamina lost a work tick
inline constexpr double currentAtelierStaffVitalPlusNum = 0.02;      // regained a rest tick
inline constexpr double currentAtelierStaffVitalItemPlusNum = 0.06;  // regained with a carrot
inline constexpr Gold currentAtelierLineAddGoldNum = 20000;          // the second atelier line
inline constexpr Gold currentAtelierLineAddBroochNum = 100;          // the third

// Shop, costume draw, research and warehouses. The rows of a tab: shopRowCount (shop.h).
inline constexpr int currentShopMenuKindsNum = 8;
inline constexpr Gold currentClothDrawPriceNum = 10;       // brooches a draw
inline constexpr Gold clothDrawClothChangePriceNum = 100;  // gold to change the offer
inline constexpr int currentResearchMenuKindsNum = 8;
inline constexpr Gold warahouseOpenPriceNum = 30000;
inline constexpr Gold addWarahouseOpenPriceNum = 100000;

// Deliveries.
inline constexpr int currentDeliveryTimerMaxCount = 120;  // a truck trip, in one-second ticks
inline constexpr int currentForeignDeliveryMaxNum = 5;
inline constexpr int currentForeignDeliveryCoolTimeNum = 1800;    // seconds
inline constexpr Gold currentForeignDeliveryGostraightPrice = 5;  // brooches
inline constexpr Gold foreignDeliveryRightFillPriceNum = 5;
inline constexpr int currentExpressDeliveryMaxNum = 5;
inline constexpr int currentExpressDeliveryCoolTimeNum = 3600;
inline constexpr Gold currentExpressDeliveryGostraightPrice = 5;
inline constexpr Gold expressDeliveryRightFillPriceNum = 5;

// Achievements, guidance, social features and side games.
inline constexpr int currentAchieveKindsMaxNum = 16;
inline constexpr int currentAchieveStepMaxNum = 5;
inline constexpr int storyEventTypMaxNum1 = 32;
inline constexpr int storyEventTypMaxNum2 = 113;
inline constexpr int storyEventTypMaxNum3 = 78;
inline constexpr int storyEventTypMaxNum4 = 15;
inline constexpr int questInfoMaxNum = 19;
inline constexpr int mailboxViewMaxNum = 15;
inline constexpr int currentGotoStoreReceiveItemMaxNum = 3;  // gifts collected on one visit
inline constexpr int gotoStoreMaxReceiveCount = 30;          // gifts a boutique hands out
inline constexpr Gold salesStorePromotionPrice = 100;        // gold a promotion
inline constexpr int mysteryHouseTryChanceNum1 = 25;         // tries when entered with brooches
inline constexpr int mysteryHouseTryChanceNum2 = 25;         // with any other currency
// The mystery house's entry price by entry mode: 1 brooches, 2 passion, 3 luck, 4 gold, 5 shop points;
// 0 for another mode.
Gold mysteryHouseTryPrice(int mode);

}  // namespace data
