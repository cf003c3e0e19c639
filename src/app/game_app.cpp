#include "app/game_app.h"

#include <malloc.h>

#include <cstdio>
#include <filesystem>

#include "album/achieve_screen.h"
#include "album/album_wire.h"
#include "album/collection_screen.h"
#include "app/game_assets.h"
#include "app/in_process_http.h"
#include "atelier/atelier.h"
#include "atelier/atelier_wire.h"
#include "backend/server.h"
#include "backend/settings.h"
#include "day/boosts.h"
#include "day/day_clock.h"
#include "day/day_close.h"
#include "day/day_scenes.h"
#include "day/ready_dialog.h"
#include "day/result_dialog.h"
#include "day/settlement.h"
#include "delivery/delivery_screen.h"
#include "delivery/delivery_wire.h"
#include "floor/counters.h"
#include "floor/customers.h"
#include "floor/floor_staff.h"
#include "floor/furnishing.h"
#include "floor/sales_floor.h"
#include "floor/scene_bar.h"
#include "game/fields.h"
#include "game/game_services.h"
#include "game/game_start.h"
#include "game/gameend.h"
#include "game/launch.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/record_fields.h"
#include "game/screen.h"
#include "game/title.h"
#include "guidance/guidance_wire.h"
#include "guidance/quest_window.h"
#include "guidance/story_window.h"
#include "guidance/tutorial.h"
#include "hub/advert_dialogs.h"
#include "hub/area_move.h"
#include "hub/coupon_dialogs.h"
#include "hub/daily_bonus.h"
#include "hub/intro.h"
#include "hub/map.h"
#include "hub/map_extras.h"
#include "hub/options.h"
#include "hub/options_dialogs.h"
#include "hub/shop_dialogs.h"
#include "hub/system_dialogs.h"
#include "hub/visitors_gift.h"
#include "manage/deco_screen.h"
#include "manage/manage_wire.h"
#include "manage/staff_screen.h"
#include "orders/order_boards.h"
#include "orders/order_bubble.h"
#include "platform/advert.h"
#include "platform/http.h"
#include "platform/renderer.h"
#include "platform/signin.h"
#include "platform/store.h"
#include "rules/areas.h"
#include "rules/daily.h"
#include "rules/daily_bonus.h"
#include "rules/levels.h"
#include "rules/rewarded_video.h"
#include "rules/wallet.h"
#include "server/link.h"
#include "server/way_in.h"
#include "shop/research_screen.h"
#include "shop/shop_screen.h"
#include "shop/shop_wire.h"
#include "sidegames/magazine_screen.h"
#include "sidegames/mystery_screen.h"
#include "sidegames/sidegames_wire.h"
#include "sidegames/workshop_screen.h"
#include "social/mailbox_screen.h"
#include "social/ranking_screen.h"
#include "social/social_wire.h"
#include "visit/visit_screen.h"
#include "visit/visit_wire.h"
#include "warehouse/warehouse.h"
#include "warehouse/warehouse_wire.h"

namespace app {

namespace {

void bindShellFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(
      f, g, stageNum, isAppStartNum, localGameVersionInfo, tempTotalLocalGameVersionNumber, currentTimeNum,
      isActiveNum, gameLanguage, serverMaintenanceLink, gameMenuNum, mapStoreMenuNum, salesDecoStaffMenuNum,
      recordCollectionMenuNum, shopPrevNum, isMessageNum, isMessageFrame, isIntroMcNum, isTutorialModeNum,
      tutorialTypNum, tutorialEventSubNum, isStoryModeNum, isQuestModeNum, isDailybonusNum, isEndPopupNum,
      qmGameBgSoundNum, qmGameSoundNum, qmGameSoundVolumeNum, qmGameEffectSoundVolumeNum, isBgSoundNum,
      prevSoundNum, qmGameIdInfoString, qmGameKeyInfo, googlePlayIDString, tutorialScriptCountNum, soundTrans,
      soundEffectTrans, isGoogleLogOutCheckNum, isEventNum, eventScriptExp, eventLinkUrl,
      qmGameDairyBonusTypNum, qmGameDairyBonusLevelNum, adverCountNum, eventCountNum, questCountNum,
      qmGameEventNum, isClothDrawClothChangeNum);
  f.bind("storyEventDoneArray", g.storyEventDoneArray[1]);
  for (int k = 2; k <= 4; ++k) f.bind("storyEventDoneArray" + std::to_string(k), g.storyEventDoneArray[k]);
  f.bind("questDoneArray", g.questDoneArray);
  f.bind("tutorialDataInfoArray", g.tutorialDataInfoArray);
  // The way in of a new player.
  f.bind("isSelectLanguageNum", g.isSelectLanguageNum);
  f.bind("isRecordLoadedNum", g.isRecordLoadedNum);
}

// The start of play: the derived limits, today's date, the server time's selector and the video's state.
void bindStartFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, currentStoreFloorMaxNum, currentStoreWallpaperMaxNum, currentAtelierFloorMaxNum,
                       currentAtelierWallpaperMaxNum, currentClothRackMaxNum, currentYear, currentMonth,
                       currentDay, dbTimeCheckTypNum, isRewardAdverLoadedNum);
}

// The advert board and the mailbox as their loads left them.
void bindBoardFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, adVerUserUidInfo, adVerTextExpInfo, adVerEndTimeInfo, adverOutputExpCount,
                       mailboxSNArray, mailboxTypArray, mailboxSubTypArray, mailboxNumArray,
                       mailboxMessageArray);
}

// The selectors and pending purchase of the decoration, staff, rack, item and research saves.
void bindPurchaseSaveFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, decoBuyTypNum, decoInstallTypNum, decoItemSub, atelierStaffLineAddimg,
                       staffEmployTyp, staffEmploySub, storyEventStoreStaffEmployNum,
                       storyEventAtelierStaffEmployNum, storyEventStaffEmploy, shopItemSaveTypNum,
                       giftBoxUseNum, storyEventRewardTyp, dataResearchNoSaveNum);
  g.passionPlusProc = rules::passionPlusProc;
  g.luckPlusProc = rules::luckPlusProc;
}

// The selectors of the facility, holdings and achievement saves and what the areas give.
void bindSaveFollowUpFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, dataShopInfoTypNum, isKeyChangeNum, dataIsClothHoldTypNum, dataAchieveSaveTypNum,
                       atelierDecoHoldArray1, atelierDecoHoldArray2, storyEventDiscountTypNum14,
                       materialBoxUpgradePriceNum);
}

// The level rule's steps and the business day's counters.
void bindLevelAndSalesDayFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, isExpCheckNum, dataExpSaveIsNum, isGameResulting, isGameResultLevelUpNum,
                       salesStoreClothAmount, salesStoreSundryAmount, salesStorePackingAmount,
                       salesDeliveryAmount, salesStoreGoldBonusNum, salesStorePassionBonusNum,
                       salesStoreLuckBonusNum, salesStoreShopPointBonusNum, salesStoreExpNum);
  for (int k = 1; k <= 3; ++k)
    f.bind("isSalesPromotionNum" + std::to_string(k), g.isSalesPromotionNum[static_cast<std::size_t>(k)]);
  BOUTIQUE_BIND_FIELDS(f, g, selectAdverTypNum, selectAdverExpText, adverUseBroochNum,
                       storyEventDiscountTypNum6);
  // The business day's dialogs: choices of the preparation and the mission of the day.
  BOUTIQUE_BIND_FIELDS(f, g, isSalesPromotionAllNum, materialBoxUpgradePriceNum, isGameResultDoneNum,
                       isLevelUpResultReturnNum, currentTopSalesNum, currentTopAmountNum,
                       storyEventDiscountTypNum19, salesMissionOk, salesMissionTyp, salesMissionNum,
                       salesMissionProgressNum, salesMissionClothTyp, salesMissionClothSub,
                       salesMissionRewardTyp1, salesMissionRewardItemTyp1, salesMissionRewardNum1,
                       salesMissionRewardTyp2, salesMissionRewardNum2, isMissionClothNum);
  for (int k = 4; k <= 7; ++k)
    f.bind("salesShopItemSelect" + std::to_string(k), g.salesShopItemSelect[static_cast<std::size_t>(k)]);
  for (int k = 1; k <= 8; ++k)
    f.bind("salesShopItemNum" + std::to_string(k), g.salesShopItemNum[static_cast<std::size_t>(k)]);
}

// The business day: its clock, pause and close, the settlement's results and the branches' income.
void bindBusinessDayFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, isSalesStoreNum, salesTimerMode, salesStoreTimerCountNum,
                       currentSalesStoreTimerMaxCount, customerIntervalNum, customerIntervalCount, tempPer,
                       tempRotate, tempRotatePlus, isSalesEndDataCheckCount, isSalesEndDataCheckMax,
                       currentTopSalesNum, currentTopAmountNum, storyEventDiscountTypNum19, isSalesClosingNum,
                       isSalesPauseNum, branchAmountTotalNum, researchClothMakeNum, researchClothSalesNum,
                       questClothSalesNum, questSundrySalesNum, questMissionSalesNum,
                       questMannequinClothSalesNum, questMannequinSundrySalesNum);
  for (int k = 1; k <= 17; ++k)
    f.bind("branchAmount" + std::to_string(k), g.branchAmount[static_cast<std::size_t>(k)]);
  for (int k = 1; k <= 8; ++k)
    f.bind("salesShopItemNum" + std::to_string(k), g.salesShopItemNum[static_cast<std::size_t>(k)]);
  for (int k = 4; k <= 7; ++k)
    f.bind("salesShopItemSelect" + std::to_string(k), g.salesShopItemSelect[static_cast<std::size_t>(k)]);
  g.salesDayPausable = day::salesDayPausable;
  g.salesTimerPauseProc = day::salesDevicePause;
  g.salesEndDataSaveDoneProc = day::salesEndDataSaveDoneProc;
  g.salesCloseCheckProc = day::salesCloseCheckProc;
}

// The options screen's rename under way.
void bindOptionsFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  f.bind("boutiqueNameChangePriceTyp", g.boutiqueNameChangePriceTyp);
  f.bind("boutiqueNameChangeNewName", g.boutiqueNameChangeNewName);
}

// The map and its area moves.
void bindMapFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, selectAreaNum, areaMovePriceTypNum, areaMovePriceNum, storyEventDiscountTypNum22,
                       storyEventCategory, isMailBoxLoadNum, isAreaMoving, isAreaMoveCheckNum);
}

// The shop's pending purchase, the story offers its purchases use up, and the research costume shown.
void bindShopPurchaseFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, shopItemTyp, shopItemNo, shopItemName, shopItemPriceTyp, shopItemPrice,
                       shopItemNum, storyEventDiscountTypNum9, storyEventDiscountTypNum10,
                       storyEventDiscountTypNum11, storyEventDiscountTypNum12, storyEventDiscountTypNum13,
                       storyEventDiscountTypNum15, storyEventDiscountTypNum16, researchItemTyp,
                       researchItemNo);
}

// The daily bonus being handed out.
void bindDailyBonusFields(game::mainclip& g) {
  g.fields->bind("dairyBonusReceiveNum", g.dairyBonusReceiveNum);
}

// The customers' made-to-order wishes: the open orders, the bubbles' flags and the boards' guards.
void bindCustomOrderFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, g, customOrderClothTypArray, customOrderClothNoArray, atelierClothOrderCheckNum,
                       warehouseClothOrderCheckNum, addWarehouseClothOrderCheckNum);
  for (int k = 1; k <= orders::customerOrderSlotMaxNum; ++k)
    f.bind("isSalesOrderClothCustomerNum" + std::to_string(k),
           g.isSalesOrderClothCustomerNum[static_cast<std::size_t>(k)]);
}

// The business day: what the rules and the other scenes call on the sales floor, and its fields for scripts.
void salesFloorWire(game::mainclip& g, salesfloor::SalesFloor& floor) {
  using salesfloor::DayCounter;
  auto counter = [&floor](DayCounter c) {
    return
        [&floor, c](game::mainclip&, std::int64_t amount) { salesfloor::salesCounterShow(floor, c, amount); };
  };
  g.goldSalesProc = counter(DayCounter::Gold);
  g.passionSalesProc = counter(DayCounter::Passion);
  g.luckSalesProc = counter(DayCounter::Luck);
  g.shoppointSalesProc = counter(DayCounter::ShopPoint);
  g.expSalesProc = counter(DayCounter::Exp);
  g.salesPointSet = [&floor](game::mainclip&) { salesfloor::pointSet(floor); };
  g.warehouseUnlockViewSet = [&floor](game::mainclip& game, int w) {
    salesfloor::warehouseUnlockViewSet(floor, w);
    day::salesBarRefresh(game);  // the business day: the bar leads to the new warehouse at once
  };
  g.storeDecoReSet = [&floor](game::mainclip&) { salesfloor::storeDecoReSet(floor); };
  game::Fields& f = *g.fields;
  BOUTIQUE_BIND_FIELDS(f, floor, menuClipNum, goldSalesNum, passionSalesNum, luckSalesNum, shoppointSalesNum,
                       expSalesNum, customerClothBuyPer, storeclipXpos, storeclipYpos);
  BOUTIQUE_BIND_FIELDS(f, g, storyStaffEmployCheckNum);
  salesfloor::customerFieldsBind(f, floor);
  // A whole atelier day: the floor's working racks, where goods from the atelier arrive.
  for (std::size_t k = 1; k <= 3; ++k) {
    f.bind("tempStoreClothRackInfoArray" + std::to_string(k), g.tempStoreClothRackInfoArray[k]);
    f.bind("tempStoreClothRackPriceArray" + std::to_string(k), g.tempStoreClothRackPriceArray[k]);
  }
  for (std::size_t k = 1; k <= 2; ++k) {
    f.bind("tempStoreSundryRackInfoArray" + std::to_string(k), g.tempStoreSundryRackInfoArray[k]);
    f.bind("tempStoreSundryRackPriceArray" + std::to_string(k), g.tempStoreSundryRackPriceArray[k]);
  }
}

}  // namespace

GameApp::GameApp(platform::Device& device, platform::Audio& audio, platform::Store& store,
                 platform::SignIn& signIn, platform::Renderer& renderer, stage::ErrorSink errors)
    : art(stage) {
  // Pictures' rasters come and go by the megabyte: blocks of 64 KB or more are taken from the system and
  // given back to it when freed, rather than left to scatter the heap as it grows past what a day keeps.
  mallopt(M_MMAP_THRESHOLD, 64 << 10);
  stage.setTextMeasure(&renderer);
  stage.setErrorSink(std::move(errors));
  loadAssets(stage, art);
  game = std::make_unique<game::mainclip>(game::Services{stage, art, device, audio, store});
  game->links = {BOUTIQUE_COMMUNITY_LINK_KO, BOUTIQUE_COMMUNITY_LINK_EN, BOUTIQUE_VIDEO_LINK_KO,
                 BOUTIQUE_VIDEO_LINK_EN, BOUTIQUE_STORE_LINK};
  game::mainLayoutSet(*game);
  bindShellFields(*game);
  bindPurchaseSaveFields(*game);
  game::bindRecordFields(*game);
  bindLevelAndSalesDayFields(*game);
  // The customers' made-to-order wishes and the back rooms' order boards.
  bindCustomOrderFields(*game);
  game->orderBoardInitSet = orders::orderBoardInitSet;
  game->orderBoardOutSet = orders::orderBoardOutSet;
  bindBusinessDayFields(*game);
  game->gameExpProc = [](game::mainclip& g, std::int64_t exp) { rules::gameExpProc(g, exp); };
  game::recordNewGameSet(*game);
  bindStartFields(*game);
  bindSaveFollowUpFields(*game);
  bindBoardFields(*game);
  bindOptionsFields(*game);
  bindMapFields(*game);
  game->areaMoveCheckDoneProc = hub::areaMoveCheckDoneProc;
  bindShopPurchaseFields(*game);
  bindDailyBonusFields(*game);
  game->dairyBonusSet = rules::dairyBonusSet;
  game->storeSizeTypFlWaMaxnumSet = rules::storeSizeTypFlWaMaxnumSet;
  // The business day's customers, on the sales floor once it is built.
  game->salesStoreCustomerEmpty = [](game::mainclip& g) {
    auto* floor = dynamic_cast<salesfloor::SalesFloor*>(g.menuMC[21]);
    return !floor || salesfloor::salesStoreCustomerEmpty(*floor);
  };
  game->costomerAppearSet = [](game::mainclip& g) {
    if (auto* floor = dynamic_cast<salesfloor::SalesFloor*>(g.menuMC[21]))
      salesfloor::costomerAppearSet(*floor);
  };
  game->gameDataTableSet = game::gameDataTableSet;
  game->gameStartInitSet = game::gameStartInitSet;
  game->laterEntry = game::gameEnterAgain;
  game->currentDateCheck = rules::currentDateCheck;
  game->rewardedVideoUnitId = BOUTIQUE_ADVERT_UNIT_ID;
  game->rewardedVideoSetup = rules::rewardedVideoSetup;
  // The floor staff's hooks reach the sales floor once it is built.
  game->staffMoveStartProc = [](game::mainclip& g) {
    if (auto* floor = dynamic_cast<salesfloor::SalesFloor*>(g.menuMC[21]))
      salesfloor::staffMoveStartProc(*floor);
  };
  game->storeStaffReSet = [](game::mainclip& g) {
    if (g.mapStoreMenuNum == 0 || g.mapStoreMenuNum == 1) return;  // no day is mounted
    if (auto* floor = dynamic_cast<salesfloor::SalesFloor*>(g.menuMC[21]))
      salesfloor::storeStaffReSet(*floor);
  };
  game->buildScreens = [this](game::mainclip& g) {
    gameend_ = std::make_unique<game::GameEndDialog>(g);
    g.gameendMC = gameend_.get();
    popup_ = std::make_unique<game::PopupHost>(g);
    g.messageMC = popup_.get();
    hub::addSystemDialogs(g);
    hub::addShopDialogs(g);
    title_ = std::make_unique<game::TitleScreen>(g);
    g.titleMC = title_.get();
    intro_ = std::make_unique<hub::IntroOverlay>(g);
    g.introMC = intro_.get();
    map_ = std::make_unique<hub::MapScreen>(g);
    g.menuMC[1] = map_.get();
    hub::addAreaDialogs(g, *map_);
    g.mailboxListSet = [this](game::mainclip& m) {
      if (m.gameMenuNum == 1 && m.menuMC[1] == map_.get()) map_->mailboxMarkSet();
    };
    // The map's extras, on the map screen's clip; the map runs them at its opening and leaving.
    if (g.menuMC[1]) {
      mapExtras_ = std::make_unique<hub::MapExtras>(g, g.menuMC[1]->clip());
      hub::MapExtras* extras = mapExtras_.get();
      g.mapExtrasSet = [extras](game::mainclip&) { extras->mapExtrasSet(); };
      g.mapExtrasOutSet = [extras](game::mainclip&) { extras->mapExtrasOutSet(); };
      g.adverExpOutputStart = [extras](game::mainclip&) { extras->adverExpOutputStart(); };
      g.giftBoxCountingSet = [extras](game::mainclip&) { extras->giftBoxCountingSet(); };
      g.giftBoxOpenProc = [extras](game::mainclip&) { extras->giftBoxOpenProc(); };
      g.mcRewardclipShow = [extras](game::mainclip&) { extras->mcRewardclipShow(); };
    }
    options_ = std::make_unique<hub::OptionsScreen>(g);
    g.menuMC[10] = options_.get();
    hub::addOptionsDialogs(g);
    dailyBonus_ = std::make_unique<hub::DailyBonusOverlay>(g);
    g.dailybonusMC = dailyBonus_.get();
    hub::addVisitorsGiftDialog(g);
    // The business day: the sales floor, its counters, offers and furnishing for the rules to call.
    salesFloor_ = std::make_unique<salesfloor::SalesFloor>(g);
    g.menuMC[21] = salesFloor_.get();
    salesFloorWire(g, *salesFloor_);
    // The order bubbles ride on the sales floor's customer figures, once the floor is built.
    orders::customOrderBubbleSet(g);
    // The business day's dialogs: the preparation (which the map's boutique opens), the result and the
    // level-up; and the day's copies of the held items, which a confirmed item save refreshes.
    day::addReadyDialogs(g);
    day::addResultDialogs(g);
    g.salesReadyOpen = day::salesReadyOpen;
    g.salesShopItemSet = day::salesShopItemRefresh;
    // The business day: the atelier, the rooms of the warehouses, and the dialogs of its close.
    atelier_ = std::make_unique<atelier::Atelier>(g);
    g.menuMC[22] = atelier_.get();
    atelier::atelierWire(g, *atelier_);
    for (int n = 1; n <= 2; ++n) {
      warehouses_[n - 1] = std::make_unique<warehouse::Warehouse>(g, n);
      g.menuMC[static_cast<std::size_t>(22 + n)] = warehouses_[n - 1].get();
    }
    warehouse::warehouseWire(g, *warehouses_[0], *warehouses_[1]);
    day::addDayCloseDialogs(g);
    // The decoration and staff screens, menus 3 and 4, over the map or a running day.
    deco_ = std::make_unique<manage::DecorationScreen>(g);
    staff_ = std::make_unique<manage::StaffScreen>(g);
    manage::manageWire(g, *deco_, *staff_);
    // The shop with its costume draw and research, menus 5 and 6; the achievements and the collection,
    // menus 8 and 9; over the map or a running day.
    shop_ = std::make_unique<shop::ShopScreen>(g);
    research_ = std::make_unique<shop::ResearchScreen>(g);
    shop::shopWire(g, *shop_, *research_);
    achieve_ = std::make_unique<album::AchieveScreen>(g);
    collection_ = std::make_unique<album::CollectionScreen>(g);
    album::albumWire(g, *achieve_, *collection_);
    // The overseas and express delivery boards, menus 7 and 17, over the map or a running day.
    overseas_ = std::make_unique<delivery::DeliveryScreen>(g, delivery::Kind::Overseas);
    express_ = std::make_unique<delivery::DeliveryScreen>(g, delivery::Kind::Express);
    delivery::deliveryWire(g, *overseas_, *express_);
    // The visit (menu 11), the mailbox (12) and the rankings (15), over the map; the advert, coupon and
    // keyword dialogs.
    visit_ = std::make_unique<visit::VisitScreen>(g);
    visit::visitWire(g, *visit_);
    mailbox_ = std::make_unique<social::MailboxScreen>(g);
    ranking_ = std::make_unique<social::RankingScreen>(g);
    social::socialWire(g, *mailbox_, *ranking_);
    hub::addAdvertDialogs(g);
    hub::addCouponDialogs(g);
    server::dailyBonusPays(rules::dailyBonusPay);  // a bonus's pay, also one owed from an earlier run
    // The workshop (menu 13), the fashion magazine (14) and the mystery house (16), over the map.
    workshop_ = std::make_unique<sidegames::WorkshopScreen>(g);
    magazine_ = std::make_unique<sidegames::MagazineScreen>(g);
    mystery_ = std::make_unique<sidegames::MysteryScreen>(g);
    sidegames::sidegamesWire(g, *workshop_, *magazine_, *mystery_);
    // The tutorial window, over every screen.
    tutorial_ = std::make_unique<guidance::TutorialOverlay>(g);
    // The story and quest windows, in the same layer.
    story_ = std::make_unique<guidance::StoryWindow>(g);
    quest_ = std::make_unique<guidance::QuestWindow>(g);
    guidance::guidanceWire(g, *tutorial_, *story_, *quest_);
  };
  game->setUpServices = [this, &signIn](game::mainclip& g) {
    advert_ = std::make_unique<platform::StageAdvert>(stage, art);
    g.advert = advert_.get();
    platform::Advert::Listener l;
    l.initialised = [&g] { rules::rewardedVideoSetup(g); };
    advert_->listen(std::move(l));
    advert_->initialise();
    game::gameServicesSetUp(g, signIn);
    pump_ = stage::FrameHook(stage, [&signIn] { signIn.pump(); });
  };
}

GameApp::~GameApp() {
  // Screens go before the main object, and both before the stage.
  if (game) game->stage.root().clearChildren();
  pump_.reset();
  linkPump_.reset();
  if (game) game->link = nullptr;
  link_.reset();
  if (game) game->advert = nullptr;
  advert_.reset();
  dailyBonus_.reset();
  mapExtras_.reset();
  options_.reset();
  tutorial_.reset();
  visit_.reset();
  mailbox_.reset();
  ranking_.reset();
  workshop_.reset();
  magazine_.reset();
  mystery_.reset();
  deco_.reset();
  staff_.reset();
  shop_.reset();
  research_.reset();
  achieve_.reset();
  collection_.reset();
  atelier_.reset();
  for (auto& room : warehouses_) room.reset();
  map_.reset();
  intro_.reset();
  title_.reset();
  popup_.reset();
  gameend_.reset();
  game.reset();
}

void GameApp::connect(platform::Http& http, std::string baseUrl) {
  link_ = std::make_unique<server::Link>(*game, http, std::move(baseUrl));
  game->link = link_.get();
  game->zgQuillaModeMyKeyCheck = [this](game::mainclip&, const std::string& id) {
    server::zgQuillaModeMyKeyCheck(*link_, id);
  };
  linkPump_ = stage::FrameHook(stage, [this] { link_->poll(); });
}

void GameApp::launch() {
  if (!link_) {
    const std::string base = BOUTIQUE_SERVER_BASE_URL;
    if (base.empty()) {
      backend::Options options;
      options.database = platform::dataDir() / "server.db";
      // The built-in server's settings (coupons, the day's keyword, ...): the data folder's
      // server-settings.json when there is one; a broken one is left aside and the game plays without.
      const auto settings = platform::dataDir() / "server-settings.json";
      std::error_code noFile;
      if (std::filesystem::exists(settings, noFile)) {
        try {
          backend::readSettings(settings);
          options.settings = settings;
        } catch (const std::exception& e) {
          std::fprintf(stderr, "%s\n", e.what());
        }
      }
      builtInServer_ = std::make_unique<backend::Server>(std::move(options));
      ownHttp_ = std::make_unique<app::InProcessHttp>(*builtInServer_);
    } else {
      ownHttp_ = platform::makeCurlHttp();
    }
    connect(*ownHttp_, base.empty() ? "built-in/" : base);
  }
  game::gameLaunchInitSet(*game);
}

void GameApp::finishRequests() {
  if (ownHttp_) ownHttp_->finish(std::chrono::seconds(5));
}

}  // namespace app
