#include "app/game_app.h"

#include "app/game_assets.h"
#include "backend/server.h"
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
#include "hub/area_move.h"
#include "hub/daily_bonus.h"
#include "hub/intro.h"
#include "hub/map.h"
#include "hub/map_extras.h"
#include "hub/options.h"
#include "hub/options_dialogs.h"
#include "hub/shop_dialogs.h"
#include "hub/system_dialogs.h"
#include "hub/visitors_gift.h"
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
#include "server/in_process_http.h"
#include "server/link.h"
#include "server/way_in.h"

namespace app {

namespace {

void bindShellFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  f.bind("stageNum", g.stageNum);
  f.bind("isAppStartNum", g.isAppStartNum);
  f.bind("localGameVersionInfo", g.localGameVersionInfo);
  f.bind("tempTotalLocalGameVersionNumber", g.tempTotalLocalGameVersionNumber);
  f.bind("currentTimeNum", g.currentTimeNum);
  f.bind("isActiveNum", g.isActiveNum);
  f.bind("gameLanguage", g.gameLanguage);
  f.bind("serverMaintenanceLink", g.serverMaintenanceLink);
  f.bind("gameMenuNum", g.gameMenuNum);
  f.bind("mapStoreMenuNum", g.mapStoreMenuNum);
  f.bind("salesDecoStaffMenuNum", g.salesDecoStaffMenuNum);
  f.bind("recordCollectionMenuNum", g.recordCollectionMenuNum);
  f.bind("shopPrevNum", g.shopPrevNum);
  f.bind("isMessageNum", g.isMessageNum);
  f.bind("isMessageFrame", g.isMessageFrame);
  f.bind("isIntroMcNum", g.isIntroMcNum);
  f.bind("isTutorialModeNum", g.isTutorialModeNum);
  f.bind("tutorialTypNum", g.tutorialTypNum);
  f.bind("tutorialEventSubNum", g.tutorialEventSubNum);
  f.bind("isStoryModeNum", g.isStoryModeNum);
  f.bind("isQuestModeNum", g.isQuestModeNum);
  f.bind("isDailybonusNum", g.isDailybonusNum);
  f.bind("isEndPopupNum", g.isEndPopupNum);
  f.bind("qmGameBgSoundNum", g.qmGameBgSoundNum);
  f.bind("qmGameSoundNum", g.qmGameSoundNum);
  f.bind("qmGameSoundVolumeNum", g.qmGameSoundVolumeNum);
  f.bind("qmGameEffectSoundVolumeNum", g.qmGameEffectSoundVolumeNum);
  f.bind("isBgSoundNum", g.isBgSoundNum);
  f.bind("prevSoundNum", g.prevSoundNum);
  f.bind("qmGameIdInfoString", g.qmGameIdInfoString);
  f.bind("qmGameKeyInfo", g.qmGameKeyInfo);
  f.bind("googlePlayIDString", g.googlePlayIDString);
  f.bind("tutorialScriptCountNum", g.tutorialScriptCountNum);
  f.bind("soundTrans", g.soundTrans);
  f.bind("soundEffectTrans", g.soundEffectTrans);
  f.bind("isGoogleLogOutCheckNum", g.isGoogleLogOutCheckNum);
  f.bind("isEventNum", g.isEventNum);
  f.bind("eventScriptExp", g.eventScriptExp);
  f.bind("eventLinkUrl", g.eventLinkUrl);
  f.bind("qmGameDairyBonusTypNum", g.qmGameDairyBonusTypNum);
  f.bind("qmGameDairyBonusLevelNum", g.qmGameDairyBonusLevelNum);
  f.bind("adverCountNum", g.adverCountNum);
  f.bind("eventCountNum", g.eventCountNum);
  f.bind("questCountNum", g.questCountNum);
  f.bind("qmGameEventNum", g.qmGameEventNum);
  f.bind("isClothDrawClothChangeNum", g.isClothDrawClothChangeNum);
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
  f.bind("currentStoreFloorMaxNum", g.currentStoreFloorMaxNum);
  f.bind("currentStoreWallpaperMaxNum", g.currentStoreWallpaperMaxNum);
  f.bind("currentAtelierFloorMaxNum", g.currentAtelierFloorMaxNum);
  f.bind("currentAtelierWallpaperMaxNum", g.currentAtelierWallpaperMaxNum);
  f.bind("currentClothRackMaxNum", g.currentClothRackMaxNum);
  f.bind("currentYear", g.currentYear);
  f.bind("currentMonth", g.currentMonth);
  f.bind("currentDay", g.currentDay);
  f.bind("dbTimeCheckTypNum", g.dbTimeCheckTypNum);
  f.bind("isRewardAdverLoadedNum", g.isRewardAdverLoadedNum);
}

// The advert board and the mailbox as their loads left them.
void bindBoardFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  f.bind("adVerUserUidInfo", g.adVerUserUidInfo);
  f.bind("adVerTextExpInfo", g.adVerTextExpInfo);
  f.bind("adVerEndTimeInfo", g.adVerEndTimeInfo);
  f.bind("adverOutputExpCount", g.adverOutputExpCount);
  f.bind("mailboxSNArray", g.mailboxSNArray);
  f.bind("mailboxTypArray", g.mailboxTypArray);
  f.bind("mailboxSubTypArray", g.mailboxSubTypArray);
  f.bind("mailboxNumArray", g.mailboxNumArray);
  f.bind("mailboxMessageArray", g.mailboxMessageArray);
}

// The selectors and pending purchase of the decoration, staff, rack, item and research saves.
void bindPurchaseSaveFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  f.bind("decoBuyTypNum", g.decoBuyTypNum);
  f.bind("decoInstallTypNum", g.decoInstallTypNum);
  f.bind("decoItemSub", g.decoItemSub);
  f.bind("atelierStaffLineAddimg", g.atelierStaffLineAddimg);
  f.bind("staffEmployTyp", g.staffEmployTyp);
  f.bind("staffEmploySub", g.staffEmploySub);
  f.bind("storyEventStoreStaffEmployNum", g.storyEventStoreStaffEmployNum);
  f.bind("storyEventAtelierStaffEmployNum", g.storyEventAtelierStaffEmployNum);
  f.bind("storyEventStaffEmploy", g.storyEventStaffEmploy);
  f.bind("foreignDeliveryWarehouseSaveNum", g.foreignDeliveryWarehouseSaveNum);
  f.bind("expressDeliveryWarehouseSaveNum", g.expressDeliveryWarehouseSaveNum);
  f.bind("shopItemSaveTypNum", g.shopItemSaveTypNum);
  f.bind("giftBoxUseNum", g.giftBoxUseNum);
  f.bind("storyEventRewardTyp", g.storyEventRewardTyp);
  f.bind("dataResearchNoSaveNum", g.dataResearchNoSaveNum);
  g.passionPlusProc = rules::passionPlusProc;
  g.luckPlusProc = rules::luckPlusProc;
}

// The selectors of the facility, holdings and achievement saves and what the areas give.
void bindSaveFollowUpFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  f.bind("dataShopInfoTypNum", g.dataShopInfoTypNum);
  f.bind("isKeyChangeNum", g.isKeyChangeNum);
  f.bind("dataIsClothHoldTypNum", g.dataIsClothHoldTypNum);
  f.bind("dataAchieveSaveTypNum", g.dataAchieveSaveTypNum);
  f.bind("atelierDecoHoldArray1", g.atelierDecoHoldArray1);
  f.bind("atelierDecoHoldArray2", g.atelierDecoHoldArray2);
  f.bind("storyEventDiscountTypNum14", g.storyEventDiscountTypNum14);
  f.bind("materialBoxUpgradePriceNum", g.materialBoxUpgradePriceNum);
}

// The level rule's steps and the business day's counters.
void bindLevelAndSalesDayFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  f.bind("isExpCheckNum", g.isExpCheckNum);
  f.bind("dataExpSaveIsNum", g.dataExpSaveIsNum);
  f.bind("isGameResulting", g.isGameResulting);
  f.bind("isGameResultLevelUpNum", g.isGameResultLevelUpNum);
  f.bind("salesStoreClothAmount", g.salesStoreClothAmount);
  f.bind("salesStoreSundryAmount", g.salesStoreSundryAmount);
  f.bind("salesStorePackingAmount", g.salesStorePackingAmount);
  f.bind("salesDeliveryAmount", g.salesDeliveryAmount);
  f.bind("salesStoreGoldBonusNum", g.salesStoreGoldBonusNum);
  f.bind("salesStorePassionBonusNum", g.salesStorePassionBonusNum);
  f.bind("salesStoreLuckBonusNum", g.salesStoreLuckBonusNum);
  f.bind("salesStoreShopPointBonusNum", g.salesStoreShopPointBonusNum);
  f.bind("salesStoreExpNum", g.salesStoreExpNum);
  for (int k = 1; k <= 3; ++k)
    f.bind("isSalesPromotionNum" + std::to_string(k), g.isSalesPromotionNum[static_cast<std::size_t>(k)]);
  f.bind("selectAdverTypNum", g.selectAdverTypNum);
  f.bind("selectAdverExpText", g.selectAdverExpText);
  f.bind("adverUseBroochNum", g.adverUseBroochNum);
  f.bind("storyEventDiscountTypNum6", g.storyEventDiscountTypNum6);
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
  f.bind("selectAreaNum", g.selectAreaNum);
  f.bind("areaMovePriceTypNum", g.areaMovePriceTypNum);
  f.bind("areaMovePriceNum", g.areaMovePriceNum);
  f.bind("storyEventDiscountTypNum22", g.storyEventDiscountTypNum22);
  f.bind("storyEventCategory", g.storyEventCategory);
  f.bind("isMailBoxLoadNum", g.isMailBoxLoadNum);
  f.bind("isAreaMoving", g.isAreaMoving);
  f.bind("isAreaMoveCheckNum", g.isAreaMoveCheckNum);
}

// The shop's pending purchase, the story offers its purchases use up, and the research costume shown.
void bindShopPurchaseFields(game::mainclip& g) {
  game::Fields& f = *g.fields;
  f.bind("shopItemTyp", g.shopItemTyp);
  f.bind("shopItemNo", g.shopItemNo);
  f.bind("shopItemName", g.shopItemName);
  f.bind("shopItemPriceTyp", g.shopItemPriceTyp);
  f.bind("shopItemPrice", g.shopItemPrice);
  f.bind("shopItemNum", g.shopItemNum);
  f.bind("storyEventDiscountTypNum9", g.storyEventDiscountTypNum9);
  f.bind("storyEventDiscountTypNum10", g.storyEventDiscountTypNum10);
  f.bind("storyEventDiscountTypNum11", g.storyEventDiscountTypNum11);
  f.bind("storyEventDiscountTypNum12", g.storyEventDiscountTypNum12);
  f.bind("storyEventDiscountTypNum13", g.storyEventDiscountTypNum13);
  f.bind("storyEventDiscountTypNum15", g.storyEventDiscountTypNum15);
  f.bind("storyEventDiscountTypNum16", g.storyEventDiscountTypNum16);
  f.bind("researchItemTyp", g.researchItemTyp);
  f.bind("researchItemNo", g.researchItemNo);
}

// The daily bonus being handed out.
void bindDailyBonusFields(game::mainclip& g) {
  g.fields->bind("dairyBonusReceiveNum", g.dairyBonusReceiveNum);
}

}  // namespace

GameApp::GameApp(platform::Device& device, platform::Audio& audio, platform::Store& store,
                 platform::SignIn& signIn, platform::Renderer& renderer, stage::ErrorSink errors)
    : art(stage) {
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
  game->gameDataTableSet = game::gameDataTableSet;
  game->gameStartInitSet = game::gameStartInitSet;
  game->laterEntry = game::gameEnterAgain;
  game->currentDateCheck = rules::currentDateCheck;
  game->rewardedVideoUnitId = BOUTIQUE_ADVERT_UNIT_ID;
  game->rewardedVideoSetup = rules::rewardedVideoSetup;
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
      g.mcRewardclipShow = [extras](game::mainclip&) { extras->mcRewardclipShow(); };
    }
    options_ = std::make_unique<hub::OptionsScreen>(g);
    g.menuMC[10] = options_.get();
    hub::addOptionsDialogs(g);
    dailyBonus_ = std::make_unique<hub::DailyBonusOverlay>(g);
    g.dailybonusMC = dailyBonus_.get();
    hub::addVisitorsGiftDialog(g);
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
      builtInServer_ = std::make_unique<backend::Server>(std::move(options));
      ownHttp_ = std::make_unique<server::InProcessHttp>(*builtInServer_);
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
