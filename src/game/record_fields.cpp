#include "game/record_fields.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "record/record.h"

namespace game {

std::string stateFieldOf(const record::Key& key) {
  static constexpr std::pair<std::string_view, std::string_view> renamed[] = {
      {"uid", "myUid"},
      {"qGameLevelNum", "qmGameLevelNum"},
      {"sn", "questSnNum"},
      {"currentTime", "currentDBTime"},
      {"visitUserNum", "gotoStoreVisitNum"},
      {"isEvent", "isEventNum"},
      {"eventScript", "eventScriptExp"},
      {"eventLink", "eventLinkUrl"},
  };
  for (auto [from, to] : renamed)
    if (key.name == from) return std::string(to);
  if (key.group == record::Group::Env) return "eventNum" + std::string(key.name.substr(3));
  return std::string(key.name);
}

void bindRecordFields(mainclip& g) {
  Fields& f = *g.fields;
  f.bind("myUid", g.myUid);
  f.bind("dataConnectCheckNum", g.dataConnectCheckNum);
  f.bind("dataConnectCheckMaxNum", g.dataConnectCheckMaxNum);
  f.bind("isDeliveryModeNum", g.isDeliveryModeNum);
  f.bind("deliveryClothTypNum", g.deliveryClothTypNum);
  f.bind("deliveryClothSubNum", g.deliveryClothSubNum);
  f.bind("deliveryClothNum", g.deliveryClothNum);
  f.bind("deliveryClothPriceNum", g.deliveryClothPriceNum);
  f.bind("deliveryRewardExpNum", g.deliveryRewardExpNum);
  f.bind("deliveryRewardTypNum", g.deliveryRewardTypNum);
  f.bind("deliveryRewardNum", g.deliveryRewardNum);
  f.bind("deliveryClothCount", g.deliveryClothCount);
  f.bind("isQuestDoneNum", g.isQuestDoneNum);
  f.bind("questScreenNum", g.questScreenNum);
  f.bind("questRewardTypNum", g.questRewardTypNum);
  f.bind("questChallengeName", g.questChallengeName);
  f.bind("qmBroochNum", g.qmBroochNum);
  f.bind("qmPassionNum", g.qmPassionNum);
  f.bind("qmLuckNum", g.qmLuckNum);
  f.bind("qmGoldNum", g.qmGoldNum);
  f.bind("qmShopPointNum", g.qmShopPointNum);
  f.bind("qmGameLevelNum", g.qmGameLevelNum);
  f.bind("qmGameExpNum", g.qmGameExpNum);
  f.bind("qmGameDailyBonusNum", g.qmGameDailyBonusNum);
  f.bind("isShopNameChangeNum", g.isShopNameChangeNum);
  f.bind("mapAreaNum", g.mapAreaNum);
  f.bind("storeSizeTypNum", g.storeSizeTypNum);
  f.bind("atelierSizeTypNum", g.atelierSizeTypNum);
  f.bind("atelierWorkLineMaxNum", g.atelierWorkLineMaxNum);
  f.bind("warehouseHoldNum", g.warehouseHoldNum);
  f.bind("warehouseDeliveryInfo", g.warehouseDeliveryInfo);
  f.bind("storeClothRackHoldNum", g.storeClothRackHoldNum);
  f.bind("storeSundryRackHoldNum", g.storeSundryRackHoldNum);
  f.bind("atelierClothRackHoldNum", g.atelierClothRackHoldNum);
  f.bind("atelierSundryRackHoldNum", g.atelierSundryRackHoldNum);
  f.bind("warehouseClothRackHoldNum", g.warehouseClothRackHoldNum);
  f.bind("warehouseSundryRackHoldNum", g.warehouseSundryRackHoldNum);
  f.bind("warehouseAddHoldNum", g.warehouseAddHoldNum);
  f.bind("addWarehouseClothRackHoldNum", g.addWarehouseClothRackHoldNum);
  f.bind("addWarehouseSundryRackHoldNum", g.addWarehouseSundryRackHoldNum);
  f.bind("clothHoldInfoArray1", g.clothHoldInfoArray1);
  f.bind("clothHoldInfoArray2", g.clothHoldInfoArray2);
  f.bind("clothHoldInfoArray3", g.clothHoldInfoArray3);
  f.bind("clothHoldInfoArray4", g.clothHoldInfoArray4);
  f.bind("clothHoldInfoArray5", g.clothHoldInfoArray5);
  f.bind("clothHoldInfoArray6", g.clothHoldInfoArray6);
  f.bind("clothHoldInfoArray7", g.clothHoldInfoArray7);
  f.bind("materialBoxMaxNum", g.materialBoxMaxNum);
  f.bind("materialHoldInfoArray", g.materialHoldInfoArray);
  f.bind("storeDecoHoldArray1", g.storeDecoHoldArray1);
  f.bind("storeDecoHoldArray2", g.storeDecoHoldArray2);
  f.bind("storeDecoHoldArray3", g.storeDecoHoldArray3);
  f.bind("storeDecoHoldArray4", g.storeDecoHoldArray4);
  f.bind("storeDecoHoldArray5", g.storeDecoHoldArray5);
  f.bind("storeDecoHoldArray6", g.storeDecoHoldArray6);
  f.bind("storeFloorApplyArray", g.storeFloorApplyArray);
  f.bind("storeWallpaperApplyArray", g.storeWallpaperApplyArray);
  f.bind("storeDecoApplyArray", g.storeDecoApplyArray);
  f.bind("atelierFloorApplyNum", g.atelierFloorApplyNum);
  f.bind("atelierWallpaperApplyNum", g.atelierWallpaperApplyNum);
  f.bind("atelierMaterialBoxApplyNum", g.atelierMaterialBoxApplyNum);
  f.bind("atelierClothDeskApplyNum", g.atelierClothDeskApplyNum);
  f.bind("storeStaffHoldArray1", g.storeStaffHoldArray1);
  f.bind("storeStaffHoldArray2", g.storeStaffHoldArray2);
  f.bind("storeStaffHoldArray3", g.storeStaffHoldArray3);
  f.bind("storeStaffHoldArray4", g.storeStaffHoldArray4);
  f.bind("storeStaffHoldArray5", g.storeStaffHoldArray5);
  f.bind("storeStaffEmployArray", g.storeStaffEmployArray);
  f.bind("atelierStaffHoldArray1", g.atelierStaffHoldArray1);
  f.bind("atelierStaffHoldArray2", g.atelierStaffHoldArray2);
  f.bind("atelierStaffHoldArray3", g.atelierStaffHoldArray3);
  f.bind("atelierStaffHoldArray4", g.atelierStaffHoldArray4);
  f.bind("atelierStaffHoldArray5", g.atelierStaffHoldArray5);
  f.bind("atelierStaffEmployArray", g.atelierStaffEmployArray);
  f.bind("storeClothRackInfoArray1", g.storeClothRackInfoArray1);
  f.bind("storeClothRackPriceArray1", g.storeClothRackPriceArray1);
  f.bind("storeClothRackInfoArray2", g.storeClothRackInfoArray2);
  f.bind("storeClothRackPriceArray2", g.storeClothRackPriceArray2);
  f.bind("storeClothRackInfoArray3", g.storeClothRackInfoArray3);
  f.bind("storeClothRackPriceArray3", g.storeClothRackPriceArray3);
  f.bind("storeSundryRackInfoArray1", g.storeSundryRackInfoArray1);
  f.bind("storeSundryRackPriceArray1", g.storeSundryRackPriceArray1);
  f.bind("storeSundryRackInfoArray2", g.storeSundryRackInfoArray2);
  f.bind("storeSundryRackPriceArray2", g.storeSundryRackPriceArray2);
  f.bind("storeClothMannequinTyp", g.storeClothMannequinTyp);
  f.bind("storeSundryMannequinTyp", g.storeSundryMannequinTyp);
  f.bind("storeMannequinRackInfoArray", g.storeMannequinRackInfoArray);
  f.bind("storeMannequinRackPriceArray", g.storeMannequinRackPriceArray);
  f.bind("atelierClothRackInfoArray1", g.atelierClothRackInfoArray1);
  f.bind("atelierClothRackPriceArray1", g.atelierClothRackPriceArray1);
  f.bind("atelierClothRackInfoArray2", g.atelierClothRackInfoArray2);
  f.bind("atelierClothRackPriceArray2", g.atelierClothRackPriceArray2);
  f.bind("atelierSundryRackInfoArray1", g.atelierSundryRackInfoArray1);
  f.bind("atelierSundryRackPriceArray1", g.atelierSundryRackPriceArray1);
  f.bind("warehouseClothRackInfoArray1", g.warehouseClothRackInfoArray1);
  f.bind("warehouseClothRackPriceArray1", g.warehouseClothRackPriceArray1);
  f.bind("warehouseClothRackInfoArray2", g.warehouseClothRackInfoArray2);
  f.bind("warehouseClothRackPriceArray2", g.warehouseClothRackPriceArray2);
  f.bind("warehouseClothRackInfoArray3", g.warehouseClothRackInfoArray3);
  f.bind("warehouseClothRackPriceArray3", g.warehouseClothRackPriceArray3);
  f.bind("warehouseClothRackInfoArray4", g.warehouseClothRackInfoArray4);
  f.bind("warehouseClothRackPriceArray4", g.warehouseClothRackPriceArray4);
  f.bind("warehouseClothRackInfoArray5", g.warehouseClothRackInfoArray5);
  f.bind("warehouseClothRackPriceArray5", g.warehouseClothRackPriceArray5);
  f.bind("warehouseClothRackInfoArray6", g.warehouseClothRackInfoArray6);
  f.bind("warehouseClothRackPriceArray6", g.warehouseClothRackPriceArray6);
  f.bind("warehouseClothRackInfoArray7", g.warehouseClothRackInfoArray7);
  f.bind("warehouseClothRackPriceArray7", g.warehouseClothRackPriceArray7);
  f.bind("warehouseClothRackInfoArray8", g.warehouseClothRackInfoArray8);
  f.bind("warehouseClothRackPriceArray8", g.warehouseClothRackPriceArray8);
  f.bind("warehouseSundryRackInfoArray1", g.warehouseSundryRackInfoArray1);
  f.bind("warehouseSundryRackPriceArray1", g.warehouseSundryRackPriceArray1);
  f.bind("warehouseSundryRackInfoArray2", g.warehouseSundryRackInfoArray2);
  f.bind("warehouseSundryRackPriceArray2", g.warehouseSundryRackPriceArray2);
  f.bind("warehouseSundryRackInfoArray3", g.warehouseSundryRackInfoArray3);
  f.bind("warehouseSundryRackPriceArray3", g.warehouseSundryRackPriceArray3);
  f.bind("warehouseSundryRackInfoArray4", g.warehouseSundryRackInfoArray4);
  f.bind("warehouseSundryRackPriceArray4", g.warehouseSundryRackPriceArray4);
  f.bind("warehouseClothRackInfoArray9", g.warehouseClothRackInfoArray9);
  f.bind("warehouseClothRackPriceArray9", g.warehouseClothRackPriceArray9);
  f.bind("warehouseClothRackInfoArray10", g.warehouseClothRackInfoArray10);
  f.bind("warehouseClothRackPriceArray10", g.warehouseClothRackPriceArray10);
  f.bind("warehouseClothRackInfoArray11", g.warehouseClothRackInfoArray11);
  f.bind("warehouseClothRackPriceArray11", g.warehouseClothRackPriceArray11);
  f.bind("warehouseClothRackInfoArray12", g.warehouseClothRackInfoArray12);
  f.bind("warehouseClothRackPriceArray12", g.warehouseClothRackPriceArray12);
  f.bind("warehouseClothRackInfoArray13", g.warehouseClothRackInfoArray13);
  f.bind("warehouseClothRackPriceArray13", g.warehouseClothRackPriceArray13);
  f.bind("warehouseClothRackInfoArray14", g.warehouseClothRackInfoArray14);
  f.bind("warehouseClothRackPriceArray14", g.warehouseClothRackPriceArray14);
  f.bind("warehouseClothRackInfoArray15", g.warehouseClothRackInfoArray15);
  f.bind("warehouseClothRackPriceArray15", g.warehouseClothRackPriceArray15);
  f.bind("warehouseClothRackInfoArray16", g.warehouseClothRackInfoArray16);
  f.bind("warehouseClothRackPriceArray16", g.warehouseClothRackPriceArray16);
  f.bind("warehouseSundryRackInfoArray5", g.warehouseSundryRackInfoArray5);
  f.bind("warehouseSundryRackPriceArray5", g.warehouseSundryRackPriceArray5);
  f.bind("warehouseSundryRackInfoArray6", g.warehouseSundryRackInfoArray6);
  f.bind("warehouseSundryRackPriceArray6", g.warehouseSundryRackPriceArray6);
  f.bind("warehouseSundryRackInfoArray7", g.warehouseSundryRackInfoArray7);
  f.bind("warehouseSundryRackPriceArray7", g.warehouseSundryRackPriceArray7);
  f.bind("warehouseSundryRackInfoArray8", g.warehouseSundryRackInfoArray8);
  f.bind("warehouseSundryRackPriceArray8", g.warehouseSundryRackPriceArray8);
  f.bind("shopItemHoldInfoArray", g.shopItemHoldInfoArray);
  f.bind("fashionMagazineItemInfoArray1", g.fashionMagazineItemInfoArray1);
  f.bind("fashionMagazineItemInfoArray2", g.fashionMagazineItemInfoArray2);
  f.bind("fashionMagazineItemInfoArray3", g.fashionMagazineItemInfoArray3);
  f.bind("fashionMagazineItemInfoArray4", g.fashionMagazineItemInfoArray4);
  f.bind("fashionMagazineItemInfoArray5", g.fashionMagazineItemInfoArray5);
  f.bind("fashionMagazineItemInfoArray6", g.fashionMagazineItemInfoArray6);
  f.bind("fashionMagazineItemInfoArray7", g.fashionMagazineItemInfoArray7);
  f.bind("fashionMagazineItemInfoArray8", g.fashionMagazineItemInfoArray8);
  f.bind("researchClothProgressTyp1_1", g.researchClothProgressTyp1_1);
  f.bind("researchClothProgressTyp1_2", g.researchClothProgressTyp1_2);
  f.bind("researchClothProgressTyp2_1", g.researchClothProgressTyp2_1);
  f.bind("researchClothProgressTyp2_2", g.researchClothProgressTyp2_2);
  f.bind("researchClothProgressTyp3_1", g.researchClothProgressTyp3_1);
  f.bind("researchClothProgressTyp3_2", g.researchClothProgressTyp3_2);
  f.bind("researchClothProgressTyp4_1", g.researchClothProgressTyp4_1);
  f.bind("researchClothProgressTyp4_2", g.researchClothProgressTyp4_2);
  f.bind("researchClothProgressTyp5_1", g.researchClothProgressTyp5_1);
  f.bind("researchClothProgressTyp5_2", g.researchClothProgressTyp5_2);
  f.bind("researchClothProgressTyp6_1", g.researchClothProgressTyp6_1);
  f.bind("researchClothProgressTyp6_2", g.researchClothProgressTyp6_2);
  f.bind("researchClothProgressTyp7_1", g.researchClothProgressTyp7_1);
  f.bind("researchClothProgressTyp7_2", g.researchClothProgressTyp7_2);
  f.bind("researchClothProgressTyp8_1", g.researchClothProgressTyp8_1);
  f.bind("researchClothProgressTyp8_2", g.researchClothProgressTyp8_2);
  f.bind("collectionDoneArray2", g.collectionDoneArray2);
  f.bind("collectionDoneArray3", g.collectionDoneArray3);
  f.bind("collectionDoneArray4", g.collectionDoneArray4);
  f.bind("collectionDoneArray5", g.collectionDoneArray5);
  f.bind("questSnNum", g.questSnNum);
  f.bind("questTypNum", g.questTypNum);
  f.bind("questChallengeNum", g.questChallengeNum);
  f.bind("questRewardNum", g.questRewardNum);
  f.bind("questProgressNum", g.questProgressNum);
  f.bind("achieveLevelArray", g.achieveLevelArray);
  f.bind("achieveProgressNumArray", g.achieveProgressNumArray);
  f.bind("qmGameVersionInfo", g.qmGameVersionInfo);
  f.bind("currentDBTime", g.currentDBTime);
  f.bind("gotoStoreVisitNum", g.gotoStoreVisitNum);
  f.bind("isSaveDateString", g.isSaveDateString);
  f.bind("isDailyKeyword", g.isDailyKeyword);
  f.bind("topSalesNum", g.topSalesNum);
  f.bind("topSalesAmountNum", g.topSalesAmountNum);
  f.bind("eventNum1", g.eventNum[1]);
  f.bind("eventNum2", g.eventNum[2]);
  f.bind("eventNum3", g.eventNum[3]);
  f.bind("eventNum4", g.eventNum[4]);
  f.bind("eventNum5", g.eventNum[5]);
  f.bind("eventNum6", g.eventNum[6]);
  f.bind("eventNum7", g.eventNum[7]);
  f.bind("eventNum8", g.eventNum[8]);
  f.bind("eventNum9", g.eventNum[9]);
  f.bind("eventNum10", g.eventNum[10]);
}

void recordNewGameSet(mainclip& game) {
  for (const record::Key& key : record::keys()) {
    std::string wire = record::newGameWire(key);
    if (key.kind == record::Kind::Rack && wire == record::emptyRack) wire.clear();
    game.fields->set(stateFieldOf(key), wire);
  }
}

}  // namespace game
