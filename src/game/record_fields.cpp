/*
 * Joins the record's keys to the game's state through field names. Binding registers members of
 * the game state under their names, and the new-game pass walks the record table, turns each key
 * into a field name and hands the starting text to Fields under that name. The two sides meet only
 * in the spelling of the name, so a key whose name differs from its member needs a translation
 * that gives exactly the bound name.
 */
#include "game/record_fields.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "record/record.h"

namespace game {

// Tries the rename list first, then the Env rule, and otherwise returns the key's own name. A
// listed name therefore wins whatever its group is: "sn" gives "questSnNum" before the group is
// looked at.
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
  // The whole name must match, including case, so a key that merely contains a listed name is not
  // renamed.
  for (auto [from, to] : renamed)
    if (key.name == from) return std::string(to);
  // Dropping the first three characters leaves the number: "Env3" becomes "3" and then
  // "eventNum3", while "Env10" keeps both digits and gives "eventNum10". An Env key's name must
  // have at least three characters, as substr throws when the start lies past the end.
  if (key.group == record::Group::Env) return "eventNum" + std::string(key.name.substr(3));
  return std::string(key.name);
}

// Needs game.fields to exist already, since it is dereferenced at once.
void bindRecordFields(mainclip& g) {
  Fields& f = *g.fields;
  // Members listed here go by their own names, so the list holds the translated spelling and not
  // the key's: the key visitUserNum is reached as gotoStoreVisitNum, and currentTime as
  // currentDBTime.
  BOUTIQUE_BIND_FIELDS(
      f, g, myUid, dataConnectCheckNum, dataConnectCheckMaxNum, isDeliveryModeNum, deliveryClothTypNum,
      deliveryClothSubNum, deliveryClothNum, deliveryClothPriceNum, deliveryRewardExpNum,
      deliveryRewardTypNum, deliveryRewardNum, deliveryClothCount, isQuestDoneNum, questScreenNum,
      questRewardTypNum, questChallengeName, qmBroochNum, qmPassionNum, qmLuckNum, qmGoldNum, qmShopPointNum,
      qmGameLevelNum, qmGameExpNum, qmGameDailyBonusNum, isShopNameChangeNum, mapAreaNum, storeSizeTypNum,
      atelierSizeTypNum, atelierWorkLineMaxNum, warehouseHoldNum, warehouseDeliveryInfo,
      storeClothRackHoldNum, storeSundryRackHoldNum, atelierClothRackHoldNum, atelierSundryRackHoldNum,
      warehouseClothRackHoldNum, warehouseSundryRackHoldNum, warehouseAddHoldNum,
      addWarehouseClothRackHoldNum, addWarehouseSundryRackHoldNum, clothHoldInfoArray1, clothHoldInfoArray2,
      clothHoldInfoArray3, clothHoldInfoArray4, clothHoldInfoArray5, clothHoldInfoArray6, clothHoldInfoArray7,
      materialBoxMaxNum, materialHoldInfoArray, storeDecoHoldArray1, storeDecoHoldArray2, storeDecoHoldArray3,
      storeDecoHoldArray4, storeDecoHoldArray5, storeDecoHoldArray6, storeFloorApplyArray,
      storeWallpaperApplyArray, storeDecoApplyArray, atelierFloorApplyNum, atelierWallpaperApplyNum,
      atelierMaterialBoxApplyNum, atelierClothDeskApplyNum, storeStaffHoldArray1, storeStaffHoldArray2,
      storeStaffHoldArray3, storeStaffHoldArray4, storeStaffHoldArray5, storeStaffEmployArray,
      atelierStaffHoldArray1, atelierStaffHoldArray2, atelierStaffHoldArray3, atelierStaffHoldArray4,
      atelierStaffHoldArray5, atelierStaffEmployArray, storeClothRackInfoArray1, storeClothRackPriceArray1,
      storeClothRackInfoArray2, storeClothRackPriceArray2, storeClothRackInfoArray3,
      storeClothRackPriceArray3, storeSundryRackInfoArray1, storeSundryRackPriceArray1,
      storeSundryRackInfoArray2, storeSundryRackPriceArray2, storeClothMannequinTyp, storeSundryMannequinTyp,
      storeMannequinRackInfoArray, storeMannequinRackPriceArray, atelierClothRackInfoArray1,
      atelierClothRackPriceArray1, atelierClothRackInfoArray2, atelierClothRackPriceArray2,
      atelierSundryRackInfoArray1, atelierSundryRackPriceArray1, warehouseClothRackInfoArray1,
      warehouseClothRackPriceArray1, warehouseClothRackInfoArray2, warehouseClothRackPriceArray2,
      warehouseClothRackInfoArray3, warehouseClothRackPriceArray3, warehouseClothRackInfoArray4,
      warehouseClothRackPriceArray4, warehouseClothRackInfoArray5, warehouseClothRackPriceArray5,
      warehouseClothRackInfoArray6, warehouseClothRackPriceArray6, warehouseClothRackInfoArray7,
      warehouseClothRackPriceArray7, warehouseClothRackInfoArray8, warehouseClothRackPriceArray8,
      warehouseSundryRackInfoArray1, warehouseSundryRackPriceArray1, warehouseSundryRackInfoArray2,
      warehouseSundryRackPriceArray2, warehouseSundryRackInfoArray3, warehouseSundryRackPriceArray3,
      warehouseSundryRackInfoArray4, warehouseSundryRackPriceArray4, warehouseClothRackInfoArray9,
      warehouseClothRackPriceArray9, warehouseClothRackInfoArray10, warehouseClothRackPriceArray10,
      warehouseClothRackInfoArray11, warehouseClothRackPriceArray11, warehouseClothRackInfoArray12,
      warehouseClothRackPriceArray12, warehouseClothRackInfoArray13, warehouseClothRackPriceArray13,
      warehouseClothRackInfoArray14, warehouseClothRackPriceArray14, warehouseClothRackInfoArray15,
      warehouseClothRackPriceArray15, warehouseClothRackInfoArray16, warehouseClothRackPriceArray16,
      warehouseSundryRackInfoArray5, warehouseSundryRackPriceArray5, warehouseSundryRackInfoArray6,
      warehouseSundryRackPriceArray6, warehouseSundryRackInfoArray7, warehouseSundryRackPriceArray7,
      warehouseSundryRackInfoArray8, warehouseSundryRackPriceArray8, shopItemHoldInfoArray,
      fashionMagazineItemInfoArray1, fashionMagazineItemInfoArray2, fashionMagazineItemInfoArray3,
      fashionMagazineItemInfoArray4, fashionMagazineItemInfoArray5, fashionMagazineItemInfoArray6,
      fashionMagazineItemInfoArray7, fashionMagazineItemInfoArray8, researchClothProgressTyp1_1,
      researchClothProgressTyp1_2, researchClothProgressTyp2_1, researchClothProgressTyp2_2,
      researchClothProgressTyp3_1, researchClothProgressTyp3_2, researchClothProgressTyp4_1,
      researchClothProgressTyp4_2, researchClothProgressTyp5_1, researchClothProgressTyp5_2,
      researchClothProgressTyp6_1, researchClothProgressTyp6_2, researchClothProgressTyp7_1,
      researchClothProgressTyp7_2, researchClothProgressTyp8_1, researchClothProgressTyp8_2,
      collectionDoneArray2, collectionDoneArray3, collectionDoneArray4, collectionDoneArray5, questSnNum,
      questTypNum, questChallengeNum, questRewardNum, questProgressNum, achieveLevelArray,
      achieveProgressNumArray, qmGameVersionInfo, currentDBTime, gotoStoreVisitNum, isSaveDateString,
      isDailyKeyword, topSalesNum, topSalesAmountNum);
  // These are elements of one array and have no member name of their own, so each is bound under a
  // written-out name that has to equal what stateFieldOf builds. The number in the name is also
  // the index: "Env1" leads to "eventNum1" and element 1. Element 0 is not bound here, and the
  // array needs at least eleven elements for index 10.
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

// Works from the record table and not from the bind list, so a bound field that no key leads to is
// left as it was. A key added to the table is picked up here without a change, provided its
// translated name is a bound field.
void recordNewGameSet(mainclip& game) {
  for (const record::Key& key : record::keys()) {
    std::string wire = record::newGameWire(key);
    // An empty rack has its own text in the record, but the state field starts as an empty string
    // instead. Both conditions count: a rack with other contents keeps its text, and so does a key
    // of another kind whose text happens to be equal.
    if (key.kind == record::Kind::Rack && wire == record::emptyRack) wire.clear();
    game.fields->set(stateFieldOf(key), wire);
  }
}

}  // namespace game
