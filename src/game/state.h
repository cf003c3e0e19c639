// The game's state, in one struct for each owner. `mainclip` holds them all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/delivery_board.h"

namespace game {

using Gold = std::int64_t;

// Which screen shows, which overlays are open, the language and the client version.
struct ShellState {
  int stageNum = 1;       // launch 1, tables 2, game 3
  int isAppStartNum = 0;  // 1 once the game-start stage has run in this run
  std::string localGameVersionInfo = "1.1.12";
  std::int64_t tempTotalLocalGameVersionNumber = 0;
  std::string currentTimeNum;  // the latest clock reading, as "YYYY-MM-DD hh:mm:ss"
  int isActiveNum = 1;
  std::string gameLanguage;
  std::string serverMaintenanceLink;

  int gameMenuNum = 0;      // the menu on top: 1 map, 3..17, 0 none
  int mapStoreMenuNum = 0;  // the base: 1 map, 21..24 a day scene, 0 none
  int salesDecoStaffMenuNum = 0;
  int recordCollectionMenuNum = 0;
  int shopPrevNum = 0;

  int isMessageNum = 0;
  std::string isMessageFrame;
  int isIntroMcNum = 0;
  int isTutorialModeNum = 0;
  int tutorialTypNum = 0;
  int tutorialEventSubNum = 0;
  int tutorialScriptCountNum = 0;
  int isStoryModeNum = 0;
  int isQuestModeNum = 0;
  int isDailybonusNum = 0;
  int isEndPopupNum = 0;
};

// Music and effects: the player's switches and volumes, and what plays.
struct SoundState {
  int qmGameBgSoundNum = 1;  // music on
  int qmGameSoundNum = 1;    // effects on
  double qmGameSoundVolumeNum = 1;
  double qmGameEffectSoundVolumeNum = 1;
  double soundTrans = 1;        // the music volume in effect
  double soundEffectTrans = 1;  // the effect volume in effect
  int isBgSoundNum = 0;         // the track playing: 1 hub, 2 day and visits, 0 none
  int prevSoundNum = 0;         // the track that played when the app went to the background
  std::array<std::optional<int>, 3> bgSoundChannel{};  // by track; none before its first start
};

// The account as the device knows it.
struct AccountState {
  std::string qmGameIdInfoString;  // the boutique name
  std::string qmGameKeyInfo;       // the account transfer key
  std::string googlePlayIDString;  // the player's id at the game services
  int isGoogleLogOutCheckNum = 0;  // 1 right after a sign-out
  int isEventNum = 0;              // the server reports a running event
  std::string eventScriptExp;      // its notice text
  std::string eventLinkUrl;        // its page

  // The way in of a new player: the intro's language pick and the loaded record.
  int isSelectLanguageNum = 0;  // the intro's pick: 0 none, 1 Korean, 2 English
  int isRecordLoadedNum = 0;    // 1 once the signed-in account's record is loaded and this client may play it
};

// Addresses that are settings of the build; "" opens nothing.
struct BuildLinks {
  std::string communityKo, communityEn, videoKo, videoEn, store;
};

// The device-kept mirrors of economy counters.
struct EconomyState {
  int qmGameDairyBonusTypNum = 1;
  int qmGameDairyBonusLevelNum = 1;
  std::int64_t dairyBonusReceiveNum = 0;  // the amount of the daily bonus being handed out
  int adverCountNum = 0;
  int eventCountNum = 0;
  int questCountNum = 0;
  int qmGameEventNum = 1;  // show the server's event notice at the title
};

struct DrawState {
  int isClothDrawClothChangeNum = 10;  // free changes of the costume draw left today
  // The costume draw's story offer and its counts, none of them saved: 1 while the free second draw of
  // the two-for-one offer waits, the draws since launch, and the hits and misses since the last story
  // ended. (The offer's mode is storyEventRewardNum, with the shop's offers.)
  int storyEventDiscountTypNum16_1 = 0;
  int storyEventClothDrawCount = 0;
  int storyEventGetClothCount = 0;
  int storyEventGetClothFailCount = 0;
};

// Progress flags of stories, quests and tutorials; "seen" is 1.
struct GuidanceState {
  // [1] is the unnumbered list of 32, [2]..[4] the categories of 40.
  std::array<std::vector<int>, 5> storyEventDoneArray{std::vector<int>{}, std::vector<int>(32),
                                                      std::vector<int>(40), std::vector<int>(40),
                                                      std::vector<int>(40)};
  std::vector<int> questDoneArray = std::vector<int>(20);
  std::vector<int> tutorialDataInfoArray = std::vector<int>(40);
  // The tip's gift: the draw (1 is a gift), the rows offered as choices 1..3 and the row taken.
  int tutorialEventReceiveNum = 0;
  std::array<int, 4> tutorialEventReceiveItemNo{};  // [1..3]
  int tutorialEventReceiveItemSelectNum = 0;
  // Which of the lists above the local store still shares, by their store keys (game/local_store.h).
  std::set<std::string> localStoreFlagLists;
};

// The wallet, the level and the experience, as the record carries them.
struct WalletState {
  std::int64_t qmBroochNum = 0;
  std::int64_t qmPassionNum = 0;
  std::int64_t qmLuckNum = 0;
  std::int64_t qmGoldNum = 0;
  std::int64_t qmShopPointNum = 0;
  int qmGameLevelNum = 0;
  std::int64_t qmGameExpNum = 0;
  int qmGameDailyBonusNum = 0;
  int isShopNameChangeNum = 0;
};

// The boutique's size, its rooms and racks owned, and the delivery truck's order.
struct FacilityState {
  int mapAreaNum = 0;
  int storeSizeTypNum = 0;
  int atelierSizeTypNum = 0;
  int atelierWorkLineMaxNum = 0;
  int warehouseHoldNum = 0;
  std::vector<int> warehouseDeliveryInfo;
  int storeClothRackHoldNum = 0;
  int storeSundryRackHoldNum = 0;
  int atelierClothRackHoldNum = 0;
  int atelierSundryRackHoldNum = 0;
  int warehouseClothRackHoldNum = 0;
  int warehouseSundryRackHoldNum = 0;
  int warehouseAddHoldNum = 0;
  int addWarehouseClothRackHoldNum = 0;
  int addWarehouseSundryRackHoldNum = 0;
  int isDeliveryModeNum = 0;  // 0 no order, 1 away on a trip, 2 an order waits at the warehouses
  int deliveryClothTypNum = 0, deliveryClothSubNum = 0, deliveryClothNum = 0, deliveryClothPriceNum = 0;
  int deliveryRewardExpNum = 0, deliveryRewardTypNum = 0, deliveryRewardNum = 0, deliveryClothCount = 0;
  // The truck's trip: seconds left until it is back (not saved; a restart loses the trip).
  int deliveryTimerCountNum = 0;
};

// Clothes held, by cloth type.
struct ClothState {
  std::vector<int> clothHoldInfoArray1;
  std::vector<int> clothHoldInfoArray2;
  std::vector<int> clothHoldInfoArray3;
  std::vector<int> clothHoldInfoArray4;
  std::vector<int> clothHoldInfoArray5;
  std::vector<int> clothHoldInfoArray6;
  std::vector<int> clothHoldInfoArray7;
};

// Materials held and the box that holds them.
struct MaterialState {
  int materialBoxMaxNum = 0;
  std::vector<int> materialHoldInfoArray;
};

// Decoration held and laid in the store and the atelier.
struct DecoState {
  std::vector<int> storeDecoHoldArray1;
  std::vector<int> storeDecoHoldArray2;
  std::vector<int> storeDecoHoldArray3;
  std::vector<int> storeDecoHoldArray4;
  std::vector<int> storeDecoHoldArray5;
  std::vector<int> storeDecoHoldArray6;
  std::vector<int> storeFloorApplyArray;
  std::vector<int> storeWallpaperApplyArray;
  std::vector<int> storeDecoApplyArray;
  int atelierFloorApplyNum = 0;
  int atelierWallpaperApplyNum = 0;
  int atelierMaterialBoxApplyNum = 0;
  int atelierClothDeskApplyNum = 0;
};

// Staff hired and at work.
struct StaffState {
  std::vector<int> storeStaffHoldArray1;
  std::vector<int> storeStaffHoldArray2;
  std::vector<int> storeStaffHoldArray3;
  std::vector<int> storeStaffHoldArray4;
  std::vector<int> storeStaffHoldArray5;
  std::vector<int> storeStaffEmployArray;
  std::vector<int> atelierStaffHoldArray1;
  std::vector<int> atelierStaffHoldArray2;
  std::vector<int> atelierStaffHoldArray3;
  std::vector<int> atelierStaffHoldArray4;
  std::vector<int> atelierStaffHoldArray5;
  std::vector<int> atelierStaffEmployArray;
};

// What the racks of the floor, the atelier and the warehouses hold: item codes, then prices.
struct RackState {
  std::vector<std::string> storeClothRackInfoArray1;
  std::vector<std::string> storeClothRackPriceArray1;
  std::vector<std::string> storeClothRackInfoArray2;
  std::vector<std::string> storeClothRackPriceArray2;
  std::vector<std::string> storeClothRackInfoArray3;
  std::vector<std::string> storeClothRackPriceArray3;
  std::vector<std::string> storeSundryRackInfoArray1;
  std::vector<std::string> storeSundryRackPriceArray1;
  std::vector<std::string> storeSundryRackInfoArray2;
  std::vector<std::string> storeSundryRackPriceArray2;
  int storeClothMannequinTyp = 0;
  int storeSundryMannequinTyp = 0;
  std::vector<std::string> storeMannequinRackInfoArray;
  std::vector<std::string> storeMannequinRackPriceArray;
  std::vector<std::string> atelierClothRackInfoArray1;
  std::vector<std::string> atelierClothRackPriceArray1;
  std::vector<std::string> atelierClothRackInfoArray2;
  std::vector<std::string> atelierClothRackPriceArray2;
  std::vector<std::string> atelierSundryRackInfoArray1;
  std::vector<std::string> atelierSundryRackPriceArray1;
  std::vector<std::string> warehouseClothRackInfoArray1;
  std::vector<std::string> warehouseClothRackPriceArray1;
  std::vector<std::string> warehouseClothRackInfoArray2;
  std::vector<std::string> warehouseClothRackPriceArray2;
  std::vector<std::string> warehouseClothRackInfoArray3;
  std::vector<std::string> warehouseClothRackPriceArray3;
  std::vector<std::string> warehouseClothRackInfoArray4;
  std::vector<std::string> warehouseClothRackPriceArray4;
  std::vector<std::string> warehouseClothRackInfoArray5;
  std::vector<std::string> warehouseClothRackPriceArray5;
  std::vector<std::string> warehouseClothRackInfoArray6;
  std::vector<std::string> warehouseClothRackPriceArray6;
  std::vector<std::string> warehouseClothRackInfoArray7;
  std::vector<std::string> warehouseClothRackPriceArray7;
  std::vector<std::string> warehouseClothRackInfoArray8;
  std::vector<std::string> warehouseClothRackPriceArray8;
  std::vector<std::string> warehouseSundryRackInfoArray1;
  std::vector<std::string> warehouseSundryRackPriceArray1;
  std::vector<std::string> warehouseSundryRackInfoArray2;
  std::vector<std::string> warehouseSundryRackPriceArray2;
  std::vector<std::string> warehouseSundryRackInfoArray3;
  std::vector<std::string> warehouseSundryRackPriceArray3;
  std::vector<std::string> warehouseSundryRackInfoArray4;
  std::vector<std::string> warehouseSundryRackPriceArray4;
  std::vector<std::string> warehouseClothRackInfoArray9;
  std::vector<std::string> warehouseClothRackPriceArray9;
  std::vector<std::string> warehouseClothRackInfoArray10;
  std::vector<std::string> warehouseClothRackPriceArray10;
  std::vector<std::string> warehouseClothRackInfoArray11;
  std::vector<std::string> warehouseClothRackPriceArray11;
  std::vector<std::string> warehouseClothRackInfoArray12;
  std::vector<std::string> warehouseClothRackPriceArray12;
  std::vector<std::string> warehouseClothRackInfoArray13;
  std::vector<std::string> warehouseClothRackPriceArray13;
  std::vector<std::string> warehouseClothRackInfoArray14;
  std::vector<std::string> warehouseClothRackPriceArray14;
  std::vector<std::string> warehouseClothRackInfoArray15;
  std::vector<std::string> warehouseClothRackPriceArray15;
  std::vector<std::string> warehouseClothRackInfoArray16;
  std::vector<std::string> warehouseClothRackPriceArray16;
  std::vector<std::string> warehouseSundryRackInfoArray5;
  std::vector<std::string> warehouseSundryRackPriceArray5;
  std::vector<std::string> warehouseSundryRackInfoArray6;
  std::vector<std::string> warehouseSundryRackPriceArray6;
  std::vector<std::string> warehouseSundryRackInfoArray7;
  std::vector<std::string> warehouseSundryRackPriceArray7;
  std::vector<std::string> warehouseSundryRackInfoArray8;
  std::vector<std::string> warehouseSundryRackPriceArray8;
};

// Consumables and magazine items owned.
struct ItemState {
  std::vector<int> shopItemHoldInfoArray;
  std::vector<int> fashionMagazineItemInfoArray1;
  std::vector<int> fashionMagazineItemInfoArray2;
  std::vector<int> fashionMagazineItemInfoArray3;
  std::vector<int> fashionMagazineItemInfoArray4;
  std::vector<int> fashionMagazineItemInfoArray5;
  std::vector<int> fashionMagazineItemInfoArray6;
  std::vector<int> fashionMagazineItemInfoArray7;
  std::vector<int> fashionMagazineItemInfoArray8;
  // The magazine item being bought (page 1..8, item 1..14, its currency 1..5 and price); all 0 when none.
  int fashionMagazineBuyItemTyp = 0;
  int fashionMagazineBuyItemNo = 0;
  int fashionMagazineBuyItemPriceTyp = 0;
  std::int64_t fashionMagazineBuyItemPrice = 0;
  int fashionMagazineGainNum = 0;  // the page whose costume was given last
  // The last item of pages 4..8 found, for the mystery house's prize dialog.
  int mysteryHouseReceiveMagazineTyp = 0;
  int mysteryHouseReceiveMagazineNum = 0;
};

// Research progress by tab, and the research item shown.
struct ResearchState {
  std::vector<int> researchClothProgressTyp1_1;
  std::vector<int> researchClothProgressTyp1_2;
  std::vector<int> researchClothProgressTyp2_1;
  std::vector<int> researchClothProgressTyp2_2;
  std::vector<int> researchClothProgressTyp3_1;
  std::vector<int> researchClothProgressTyp3_2;
  std::vector<int> researchClothProgressTyp4_1;
  std::vector<int> researchClothProgressTyp4_2;
  std::vector<int> researchClothProgressTyp5_1;
  std::vector<int> researchClothProgressTyp5_2;
  std::vector<int> researchClothProgressTyp6_1;
  std::vector<int> researchClothProgressTyp6_2;
  std::vector<int> researchClothProgressTyp7_1;
  std::vector<int> researchClothProgressTyp7_2;
  std::vector<int> researchClothProgressTyp8_1;
  std::vector<int> researchClothProgressTyp8_2;
  // The rest of the research item shown (the shop's selection holds its tab and item): its name in the
  // player's language, its needs and its animation; and the story offer on research inputs (1 standing)
  // with the inputs it has counted.
  std::string researchItemName;
  std::int64_t researchItemNeedPassionNum = 0;
  std::int64_t researchItemNeedLuckNum = 0;
  int researchItemActionNum = 0;
  int storyEventDiscountTypNum17 = 0;
  int storyEventDiscountTypNum17_1 = 0;
  // The research costume whose receipt was counted for the achievements but refused by the server: taking
  // it again counts nothing more (0 none).
  int researchClothCountedNo = 0;
};

// Collection set states.
struct CollectionState {
  std::vector<int> collectionDoneArray2;
  std::vector<int> collectionDoneArray3;
  std::vector<int> collectionDoneArray4;
  std::vector<int> collectionDoneArray5;
};

// The active quest.
struct QuestState {
  int questSnNum = 0;
  int questTypNum = 0;
  int questChallengeNum = 0;
  int questRewardNum = 0;
  int questProgressNum = 0;
  int isQuestDoneNum = 0;
  int questScreenNum = 0;
  int questRewardTypNum = 0;
  std::string questChallengeName;
  std::array<std::string, 4> questScript{};  // [1..3] the offer's pages in the player's language
  int questScreenCheckCount = 1;             // the offer's page on show
  // Registrations sent and not yet answered, and how many of their quests ended before the serial came:
  // those get their done save when it arrives.
  int questRegistrationWaitNum = 0;
  int questDoneBeforeSerialNum = 0;
};

// The story event on screen and what the story rules keep between events (none of it saved).
struct StoryState {
  int storyEventTyp = 0;                                 // its id within storyEventCategory
  int storyEventSubTyp = 0;                              // its situation, only copied
  std::string storyEventCharTyp;                         // the speaker, resolved; "Pi & Staff" by page
  std::array<std::string, 6> storyEventCharDialogTyp{};  // [1..5] the speakers page by page
  std::array<std::string, 14> storyEventScript{};        // [1..13] its pages
  std::string storyEventConduct;                         // the accept button's words
  int storyEventScreenNum = 0;
  int storyEventScreenCheckCount = 1;
  // [2..4]: the done slot of the once-only event of that category on show, 0 none.
  std::array<int, 5> storyEventSaveNum{};
  int storyEventIsMoveDone = 0;
  int storyEventVisitUserNum = 0;
  // The staff trial offers: the kind proposed for a trial in the store and in the atelier.
  int storyEventStoreStaffTryNum = 0;
  int storyEventAtelierStaffTryNum = 0;
  // The overseas board: 1 once a fill paid in brooches rolled for the orders-filled story.
  int foreignDeliveryStoryCheckNum = 0;
  // The stories' own chances, drawn apart from the game's other draws so that a story's roll changes no
  // order, customer or prize; seeded from the clock at the first roll of a run.
  std::minstd_rand storyRandom;
  bool storyRandomSeeded = false;
};

// Achievement steps and counters.
struct AchieveState {
  std::vector<int> achieveLevelArray;
  std::vector<int> achieveProgressNumArray;
};

// The advert board that every player sees on the map, and the player's mailbox, as their loads left them.
struct BoardState {
  std::vector<std::string> adVerUserUidInfo, adVerTextExpInfo, adVerEndTimeInfo;
  // The advert text the map's banner shows next; each opening of the map goes on from it.
  int adverOutputExpCount = 0;
  // One entry of each per mail, as the server gave it.
  std::vector<std::string> mailboxSNArray, mailboxTypArray, mailboxSubTypArray, mailboxNumArray,
      mailboxMessageArray;
};

// The link to the game server: the account's number, the shared retry counter, and what the server
// reports of itself on a load.
struct ServerState {
  std::int64_t myUid = 0;
  int dataConnectCheckNum = 0;
  int dataConnectCheckMaxNum = 3;
  std::string qmGameVersionInfo;
  std::string currentDBTime;
  int gotoStoreVisitNum = 0;
  std::string isSaveDateString;
  int isDailyKeyword = 0;
  std::int64_t topSalesNum = 0;
  std::int64_t topSalesAmountNum = 0;
  // The server's switches Env1..Env10 at [1]..[10].
  std::array<int, 11> eventNum{};

  // Steps that start several saves and go on when their replies are in.
  int isGameResulting = 0;  // the day close is being saved
  int isSalesEndDataCheckCount = 0;
  int isSalesEndDataCheckMax = 0;
  int isSalesEndDataNextSaveNum = 0;  // the next request sent is one of the close's own
  int isAreaMoving = 0;               // an area move waits for its saves
  int isAreaMoveCheckNum = 0;
  int isAreaMoveFailNum = 0;  // answers of its saves that could not be used
  // Which of the move's own saves have answered "ok": it completes only with the facility save (the new
  // area) and the cloth save (its local designs) among them.
  int isAreaMoveShopInfoDone = 0;
  int isAreaMoveClothDone = 0;
  int isGameResultLevelUpNum = 0;  // a level-up result waits to be shown after the day's result
  int dataDrawNum = 0;             // a costume draw waits for the reply of its prize
  // Record loads lost in a row on the way in, each of which starts the way in again from the key check.
  int dataLoadLostNum = 0;
};

// The two delivery boards: the shared overseas board and the player's own express board.
struct DeliveryState {
  DeliveryBoard foreignDelivery;
  DeliveryBoard expressDelivery;
  // The delivery screens' story offers: an overseas unit bought at half price (20), the overseas skip at
  // half price (21); the participation and board replies clear them when the purchase goes through.
  int storyEventDiscountTypNum20 = 0;
  int storyEventDiscountTypNum21 = 0;
};

// The start of play: what the data-table stage derives, today's server date, and the services that
// the server's clock and the rewarded video keep.
struct TableLimitState {
  // Tiles of the store's floor and walls and of the atelier's, by their sizes; 0 until the data-table
  // stage has derived them.
  int currentStoreFloorMaxNum = 0;
  int currentStoreWallpaperMaxNum = 0;
  int currentAtelierFloorMaxNum = 0;
  int currentAtelierWallpaperMaxNum = 0;
  int currentClothRackMaxNum = 0;  // items a cloth rack holds, more in the later areas
};

struct DayStartState {
  // Today's server date ("2027", "03", "05"), taken from the full load's server time at the start of play.
  std::string currentYear;
  std::string currentMonth;
  std::string currentDay;
  // Selector: what the pending server time request is for: 1 express board sent, 2 express board loaded,
  // 3 overseas board sent, 4 overseas board loaded, 0 nothing.
  int dbTimeCheckTypNum = 0;
  int isRewardAdverLoadedNum = 0;  // 1 once a rewarded video has loaded
};

// What the decoration, staff, rack, item and research saves move on to when their "ok" comes back, and the
// pending purchase and story offers those replies read. Senders set a selector just before their call.
struct PurchaseSaveState {
  // The decoration save: 1 a floor or wallpaper design bought for all tiles, 2 one tile or panel bought
  // and laid, 3 one owned laid, 4 a fixture bought, 11 an owned design laid on all; 0 nothing follows.
  int decoBuyTypNum = 0;
  int decoInstallTypNum = 0;  // for 2 and 3: 1 laid by the one-plus command (go on), 2 by the one command
  int decoItemSub = 0;        // the pending decoration's kind: 1 floor, 2 wallpaper, 3..6 the fixtures

  // The staff save: 0 a hire, 1 an atelier line bought, 2 a line-up saved from the staff screen.
  int atelierStaffLineAddimg = 0;
  int staffEmployTyp = 0;  // the pending hire's place: 1 store, 2 atelier
  int staffEmploySub = 0;  // ... and its kind, 1..5
  // The kind a story event offers to hire at half price in the store or the atelier, 0 none; the hire that
  // answers it sets storyEventStaffEmploy, which the story window's close takes.
  int storyEventStoreStaffEmployNum = 0;
  // The floor staff: the person a running store staff offer lets the player try on that post for the day.
  int storyEventStoreStaffTrySubNum = 0;
  int storyEventAtelierStaffEmployNum = 0;
  // The atelier: the person a running atelier staff offer lets the player try on that seat for the day.
  int storyEventAtelierStaffTrySubNum = 0;
  int storyEventStaffEmploy = 0;

  // The item save: 1 shop purchase, 2 costume-draw consolation, 3 day close, 4 magazine purchase, 5 magazine
  // item won in the mystery house, 6 consumable won there; 0 nothing follows.
  int shopItemSaveTypNum = 0;
  int giftBoxUseNum = 0;        // 1 while the map's opened gift boxes wait for their item save
  int storyEventRewardTyp = 0;  // the story reward being handed out (12: a shop item, which has its own end)
  int dataResearchNoSaveNum = 0;  // the research item whose input the research save carries
  // A tile or panel bought and laid (decoBuyTypNum 2): the design it showed before, laid again should the
  // server refuse the save, and the tile or panel itself, which the command may have left by then.
  int decoItemCoveredNum = 0;
  int decoItemCoveredPosNum = 0;
};

// What the decoration and staff screens hand to their purchase rules and dialogs: the decoration and staff
// selection records (filled by each screen's panel, cleared by the purchase's end), the atelier line that
// previews and hires go to, and the story offers on decoration and staff.
struct ManageState {
  int decoItemTyp = 0;  // 1 store, 2 atelier (the kind is PurchaseSaveState::decoItemSub)
  int decoItemNum = 0;  // the design, from 1
  std::string decoItemName, decoItemExp;
  int decoItemUnlockLevel = 0;
  int decoItemPriceTyp = 0;                         // 0 free, 1 brooch, 2 gold
  std::int64_t decoItemPrice = 0;                   // of one tile, panel or fixture, after story offer 7
  int decoItemFloorWallpaperAllBuyNo = 0;           // the copies a whole-store purchase buys
  std::int64_t decoItemFloorWallpaperAllPrice = 0;  // ... and what they cost together
  int decoItemFloorPosNum = 0;                      // the tile a single buy or lay goes to, from 1
  int decoItemWallpaperPosNum = 0;                  // ... the wall panel
  int decoItemApplyNum = 0;                         // the end dialog's tick: 1 lay it out now

  int staffEmployNum = 0;  // the person, from 1 (place and kind: PurchaseSaveState::staffEmployTyp, Sub)
  std::string staffEmployName, staffEmployExp;
  int staffEmployUnlockLevel = 0;
  int staffEmployPriceTyp = 0;
  std::int64_t staffEmployPrice = 0;  // after story offer 8
  int staffLineNum = 1;               // the atelier line chosen on the staff screen, 1..3

  // Story offer 7: half price on store fixtures (1 standing), for design 8 only (_1 = 1) or all (2).
  int storyEventDiscountTypNum7 = 0;
  int storyEventDiscountTypNum7_1 = 0;
  // Story offer 8: half price on one staff kind, 1..10 (store 1 entrance, 2 packing, 3 cashier,
  // 4 coordinator, 5 manager; atelier 6..10 kinds 1..5); 0 none.
  int storyEventDiscountTypNum8 = 0;
};

// Follow-ups of the facility, holdings and achievement saves, and what the boutique's areas give.
struct SaveFollowUpState {
  // Selectors: what the next "ok" reply of a save goes on to.
  int dataShopInfoTypNum = 0;     // 1: a shop upgrade waits on "shopitembuying" for its facility save
  int isKeyChangeNum = 0;         // 1: an account transfer's facility save starts the full load
  int dataIsClothHoldTypNum = 0;  // the cloth save's prize: 3 research, 4 draw, 5 collection, 6/7 mystery
  int dataAchieveSaveTypNum = 0;  // the achievement kind whose step reward the next save redraws

  // Atelier floor and wallpaper designs held ("1"): design k comes with area k; not saved.
  std::vector<int> atelierDecoHoldArray1 = heldFirst(20);
  std::vector<int> atelierDecoHoldArray2 = heldFirst(20);

  // The story's half-price box expansion offer, and the brooches the pending expansion costs.
  int storyEventDiscountTypNum14 = 0;
  int materialBoxUpgradePriceNum = 0;

  static std::vector<int> heldFirst(std::size_t n) {
    std::vector<int> v(n);
    v[0] = 1;
    return v;
  }
};

// The level rule's pending steps: a gain's level check and the save reply that runs it.
// The map and its area dialogs: the area tapped, the price the move on offer will charge once it is saved,
// and whether the mailbox has been asked for.
struct MapState {
  int selectAreaNum = 0;
  int areaMovePriceTypNum = 0;  // 1 brooches, 2 gold
  std::int64_t areaMovePriceNum = 0;
  int storyEventDiscountTypNum22 = 0;  // a story's offer of a move at half the gold price stands
  int storyEventCategory = 0;          // the category of the story event on screen
  int isMailBoxLoadNum = 0;            // 1 once the map has asked for the mailbox
};

struct LevelState {
  int isExpCheckNum = 0;     // 1: an experience gain waits for its level check
  int dataExpSaveIsNum = 0;  // selector: the level and experience save's reply re-bands the level
};

// A business day's takings, bonuses and experience, counted as the day runs and settled at its close,
// and what the preparation dialog chose for the day.
struct SalesDayState {
  std::int64_t salesStoreClothAmount = 0;
  std::int64_t salesStoreSundryAmount = 0;
  std::int64_t salesStorePackingAmount = 0;
  std::int64_t salesDeliveryAmount = 0;  // completed truck orders
  std::int64_t salesStoreGoldBonusNum = 0;
  std::int64_t salesStorePassionBonusNum = 0;
  std::int64_t salesStoreLuckBonusNum = 0;
  std::int64_t salesStoreShopPointBonusNum = 0;
  std::int64_t salesStoreExpNum = 0;
  std::array<int, 4> isSalesPromotionNum{};  // [1]..[3]: promotion k runs on the coming day

  // The day's clock and flags. The day length is in ticks of one second.
  int isSalesStoreNum = 0;  // 1 from the clock's start to its end, pauses included
  int salesTimerMode = 0;   // 1 while the clock runs unpaused
  int salesStoreTimerCountNum = 0;
  int currentSalesStoreTimerMaxCount = 270;
  int customerIntervalNum = 0;  // ticks between two customer calls
  int customerIntervalCount = 0;
  double tempPer = 0;         // share of the day (or of the truck's trip) left
  double tempRotate = 0;      // the clock hand's angle
  double tempRotatePlus = 0;  // ... and its step per tick
  // The boost items chosen for the day ([4]..[7], kept from day to day), the day's copies of the held
  // consumables ([1]..[8]) and the boosts in effect ([3], [5], [6], [7]).
  std::array<int, 8> salesShopItemSelect{0, 0, 0, 0, 1, 1, 1, 1};
  std::array<std::int64_t, 9> salesShopItemNum{};
  std::array<int, 8> salesShopItemUsed{};
  // Income of the branches in earlier areas ([1]..[17]) and its total.
  std::array<std::int64_t, 18> branchAmount{};
  std::int64_t branchAmountTotalNum = 0;
  // Pieces made and sold, and the quest's progress, gathered during the day.
  std::int64_t researchClothMakeNum = 0, researchClothSalesNum = 0;
  std::int64_t questClothSalesNum = 0, questSundrySalesNum = 0, questMissionSalesNum = 0;
  std::int64_t questMannequinClothSalesNum = 0, questMannequinSundrySalesNum = 0;

  // The player's own advert on the board: the length chosen, its text, and the brooches it will cost
  // once the server has taken it.
  int selectAdverTypNum = 0;
  std::string selectAdverExpText;
  std::int64_t adverUseBroochNum = 0;
  int storyEventDiscountTypNum6 = 0;  // a story's offer of adverts at half price stands

  // The sales floor's set-up: the staff story waiting for the next day (3..7 after store staff kind 1..5
  // was hired, 11..15 after atelier staff kind 1..5; 0 none).
  int storyStaffEmployCheckNum = 0;
  // The day's close: the profit and gross takings it settled (for the result and the records), the story's
  // offer of promotions at half price, and the day's own flags: the close has begun (once a day), the mat
  // is over the scenes, and which of the two timers the pause stopped.
  std::int64_t currentTopSalesNum = 0, currentTopAmountNum = 0;
  int storyEventDiscountTypNum19 = 0;
  int isSalesClosingNum = 0;
  int isSalesPauseNum = 0;
  int isSalesPauseClockNum = 0, isSalesPauseTruckNum = 0;
};

// The sales floor's working copies of its racks for the day (item codes and prices side by side),
// copied from the stored racks at the day's opening and folded back at its close. [1]..[3] cloth racks,
// [1]..[2] sundry racks; the mannequin pair is entries 0 (cloth) and 1 (sundry).
struct DayRackState {
  std::array<std::vector<std::string>, 4> tempStoreClothRackInfoArray, tempStoreClothRackPriceArray;
  std::array<std::vector<std::string>, 3> tempStoreSundryRackInfoArray, tempStoreSundryRackPriceArray;
  std::vector<std::string> tempStoreMannequinRackInfoArray, tempStoreMannequinRackPriceArray;
  // The atelier's working racks ([1]..[2] cloth, [1] sundry) and each warehouse scene's ([w] 1 the first
  // warehouse, 2 the second; [1]..[8] cloth, [1]..[4] sundry), copied at the opening by their scenes.
  std::array<std::vector<std::string>, 3> tempAtelierClothRackInfoArray, tempAtelierClothRackPriceArray;
  std::array<std::vector<std::string>, 2> tempAtelierSundryRackInfoArray, tempAtelierSundryRackPriceArray;
  std::array<std::array<std::vector<std::string>, 9>, 3> tempWarehouseClothRackInfoArray,
      tempWarehouseClothRackPriceArray;
  std::array<std::array<std::vector<std::string>, 5>, 3> tempWarehouseSundryRackInfoArray,
      tempWarehouseSundryRackPriceArray;
};

// The day's sales mission: kind 1 make, 2 sell; drawn at the day's opening, paid by the result.
struct SalesMissionState {
  std::array<std::vector<int>, 8> salesMissionClothArray;  // [1]..[7]: candidates by item type
  int salesMissionOk = 0;
  std::int64_t salesMissionProgressNum = 0;
  int salesMissionTyp = 0;
  std::int64_t salesMissionNum = 0;
  int salesMissionClothTyp = 0, salesMissionClothSub = 0;
  int salesMissionRewardTyp1 = 0, salesMissionRewardItemTyp1 = 0;
  std::int64_t salesMissionRewardNum1 = 0;
  int salesMissionRewardTyp2 = 0;
  std::int64_t salesMissionRewardNum2 = 0;
  int isMissionClothNum = 0;  // 1 while the mission's item picture shows
};

// Customers' made-to-order wishes during a business day: the open orders in the order they were placed
// (type and number side by side), which slots' bubbles hold an order picture ([1..15]), and the three
// order boards' redraw guards (1 while that board redraws). Never saved; empty at every day's close.
struct CustomOrderState {
  std::vector<int> customOrderClothTypArray, customOrderClothNoArray;
  std::array<int, 16> isSalesOrderClothCustomerNum{};
  int atelierClothOrderCheckNum = 0;
  int warehouseClothOrderCheckNum = 0;
  int addWarehouseClothOrderCheckNum = 0;
};

// The day's preparation, result and level-up dialogs: the promotions' select-all (kept from day to day),
// the held items as the day last copied them (so a refresh takes in only what was gained since), whether
// the result's once-a-day steps ran, and whether the level-up shown goes back to the result.
struct DayDialogState {
  int isSalesPromotionAllNum = 0;
  std::array<std::int64_t, 9> salesShopItemTakenNum{};  // [1]..[8]
  int isGameResultDoneNum = 0;
  int isLevelUpResultReturnNum = 0;
  std::int64_t salesResultPromotionCost = 0;  // the promotions' cost the result showed first
  int isLevelUpReadyReturnNum = 0;            // the level-up shown replaced the preparation over the map
};

// The boutique's rename on the options screen: the currency the player pays in and the name asked for,
// until the server has answered.
struct RenameState {
  int boutiqueNameChangePriceTyp = 0;  // 1 brooches, 2 gold, 0 no rename under way
  std::string boutiqueNameChangeNewName;
};

// The shop's pending purchase: the shop or a day scene's warehouse offer fills it before it opens
// "shopitembuy", the dialog and the purchase read it; a new selection overwrites it and nothing clears it.
// With it, the story offers that the shop's purchases use up, 1 while open.
struct ShopPurchaseState {
  int shopItemTyp = 0;  // the shop tab 2..8
  int shopItemNo = 0;   // the row within the tab, from 1 (tab 5: the consumable's kind)
  std::string shopItemName;
  int shopItemPriceTyp = 0;            // 1 brooches, 2 gold
  std::int64_t shopItemPrice = 0;      // the whole price, for the quantity chosen
  std::int64_t shopItemNum = 0;        // what the purchase grants, for the quantity chosen
  int storyEventDiscountTypNum9 = 0;   // gold for brooches
  int storyEventDiscountTypNum10 = 0;  // passion
  int storyEventDiscountTypNum11 = 0;  // luck
  int storyEventDiscountTypNum12 = 0;  // consumables 4, 5, 6
  int storyEventDiscountTypNum13 = 0;  // consumables 1, 2, 3, 7
  int storyEventDiscountTypNum15 = 0;  // packages
  int storyEventDiscountTypNum16 = 0;  // the costume draw
  // The research item whose costume the research screen hands out: tab 1..8 and item within the tab.
  int researchItemTyp = 0;
  int researchItemNo = 0;
  // The shop's screen fills these with the row it shows (no rule reads the level), and the mode of the
  // pending shop offers: 50 half price, 1 double amount, as the last story's reward set it.
  int shopItemUnlockLevel = 0;
  std::string shopItemExp;
  int storyEventRewardNum = 0;
  // What the last consumable purchase granted: the shop's selection falls back to one lot once it is
  // bought, and a story that gives the purchase again gives this.
  std::int64_t shopItemBoughtNum = 0;
  // The boutique upgrade (tab 6 row) whose save the server has yet to answer, its level before and the
  // price paid for it (1 brooches, 2 gold), given back if the server refuses the save; 0: none waits.
  int shopUpgradeWaitNo = 0;
  int shopUpgradeLevelBefore = 0;
  int shopUpgradePaidTyp = 0;
  std::int64_t shopUpgradePaid = 0;
  // A shop purchase of currencies, consumables or a package: what it paid (1 brooches, 2 gold) and the
  // consumables it added, kind by kind, given and taken back once should the server refuse its grant; and
  // 1 while its grant goes out, so that those calls carry the purchase's tag.
  int shopPurchasePaidTyp = 0;
  std::int64_t shopPurchasePaid = 0;
  std::vector<int> shopPurchaseItemsAdded;
  int shopPurchaseGrantSending = 0;
  // 1 when that purchase is a card of the costume draw, whose board takes its own refusal.
  int shopPurchaseDrawNum = 0;
  // 1 once the server refused one of that purchase's grants: the price is back, and every grant of it the
  // server took (a package's other currencies) is taken back too. The gains it took so far: currency
  // (0 brooch .. 4 shop points) and amount.
  int shopPurchaseRefusedNum = 0;
  std::vector<std::pair<int, std::int64_t>> shopPurchaseGrantsTaken;
  int shopPurchaseGrantsOut = 0;  // its gains not answered yet: the wait shows the result after the last
  // 1 while its price's spend is unanswered: a spend the server refuses (a balance short of it) undoes the
  // purchase as a refused grant does.
  int shopPurchasePriceWaiting = 0;
  // 1 while a purchase of a currency for a currency sends its price, which is then owed from its sending
  // as its grants are; the price's request id while its grants go, which wait for the server to take it.
  int shopPurchasePriceOwedNum = 0;
  std::string shopPurchasePriceId;
  // The achievement counters that the purchase raised (kind and amount), lowered again with its refund.
  std::vector<std::pair<int, std::int64_t>> shopPurchaseCounted;
};

// A visit to another boutique: what the server sent of it (its owner, size, furnishing and staff, as the
// owner's client saved them; no goods), and the player's pick-ups of the day that came with it.
struct VisitState {
  int gotoStoreReceiveCount = 0;
  std::int64_t gotoStoreUserNum = 0;
  std::string gotoStoreUserName;
  int gotoStoreUserLevelNum = 0;
  int gotoStoreUserMapAreaNum = 1;
  int gotoStoreUserStoreSizeNum = 0;
  int gotoStoreUserCurrentFloorMaxNum = 0;
  int gotoStoreUserCurrentWallpaperMaxNum = 0;
  int gotoStoreUserClothRackHoldNum = 0;
  int gotoStoreUserSundryRackHoldNum = 0;
  // Decimal texts as they came: a theme per tile and per panel, the fixtures (rack theme, fitting room,
  // packing stand, counter first) and the person at each store post.
  std::vector<std::string> gotoStoreUserFloorApplyArray, gotoStoreUserWallpaperApplyArray,
      gotoStoreUserDecoApplyArray, gotoStoreUserStaffEmployArray;
};

// The mail being received, as "mailboxreceive" shows it: its type, sub type, amount and reward line.
struct MailReceiveState {
  int mailboxReceiveTypNum = 0;
  int mailboxReceiveSubTypNum = 0;
  std::int64_t mailboxReceiveNum = 0;
  std::string mailboxReceiveName;
};

// The ranking last loaded: place, boutique name and value of each row, as the server sent them.
struct RankingState {
  std::vector<std::string> rankingNoArray, rankingNameArray, rankingNumArray;
};

// The mystery house's last prize as its dialogs show it (nothing clears it after a game; the magazine item's
// page and number are the item state's), and whether the screen waits for that prize's save.
struct MysteryRewardState {
  int mysteryHouseReceiveClothNum = 0;         // the era outfit (type 6) last won
  int mysteryHouseReceiveItemTyp = 0;          // the consumable kind last won ...
  int mysteryHouseReceiveItemNum = 0;          // ... and how many
  int mysteryHouseReceiveSpecialClothNum = 0;  // the special costume (type 7) last awarded
  int isMysteryHouseRewardWaiting =
      0;  // 1 while the screen waits for its prize's save, 2 for the special costume's
};

// What the server has not taken yet goes out again (server/owed_calls.h): once the record is loaded, every
// few seconds, one round at a time. A boutique upgrade's spend is answered on a lane of its own: its price
// goes back on a refused save only once the server has taken the spend.
struct OwedCallState {
  int owedRecordLoaded = 0;
  int owedResendsOut = 0;
  std::int64_t owedNextResendMs = 0;
  int shopUpgradeSpendWaitNum = 0;            // the upgrade's spend waits for its answer
  std::int64_t shopUpgradeRefundWaiting = 0;  // what a refused upgrade gives back once its spend is taken
  // Of each currency's calls (brooch, passion, luck, gold, shop points), the latest sent whose total the
  // balance shows.
  std::array<std::uint64_t, 5> currencyTotalOrder{};
  // While set, the request id of what gives the grants sent meanwhile (a mail's delete): they are owed with
  // it and go only once the server has taken it (server::Request::after).
  std::string grantAfterId;
};

}  // namespace game
