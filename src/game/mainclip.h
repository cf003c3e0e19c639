// The main object: owns the game's state, its layers, screens and overlays, and the services
// it was handed. Its operations are free functions in their owner's room that take it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/state.h"

namespace stage {
class Stage;
class Library;
class Clip;
class Timer;
}  // namespace stage
namespace server {
class Link;
}
namespace platform {
class Device;
class Audio;
class Store;
class SignIn;
class Advert;
}  // namespace platform

namespace game {

class Screen;
class Overlay;
class PopupHost;
class Fields;

struct Services {
  stage::Stage& stage;
  stage::Library& art;
  platform::Device& device;
  platform::Audio& audio;
  platform::Store& store;
};

struct mainclip : ShellState,
                  SoundState,
                  AccountState,
                  EconomyState,
                  DrawState,
                  GuidanceState,
                  WalletState,
                  FacilityState,
                  ClothState,
                  MaterialState,
                  DecoState,
                  StaffState,
                  RackState,
                  ItemState,
                  ResearchState,
                  CollectionState,
                  QuestState,
                  StoryState,
                  AchieveState,
                  ServerState,
                  TableLimitState,
                  DayStartState,
                  PurchaseSaveState,
                  ManageState,
                  BoardState,
                  DeliveryState,
                  SaveFollowUpState,
                  LevelState,
                  MapState,
                  SalesDayState,
                  DayRackState,
                  SalesMissionState,
                  CustomOrderState,
                  DayDialogState,
                  RenameState,
                  ShopPurchaseState,
                  VisitState,
                  MailReceiveState,
                  RankingState,
                  MysteryRewardState,
                  OwedCallState {
  explicit mainclip(Services s);
  ~mainclip();
  mainclip(const mainclip&) = delete;
  mainclip& operator=(const mainclip&) = delete;

  stage::Stage& stage;
  stage::Library& art;
  platform::Device& device;
  platform::Audio& audio;
  platform::Store& zgQuillaModeData;

  // The main layout and its layers, bottom first: four day scenes, menus, top bar, overlays.
  std::shared_ptr<stage::Clip> root;
  // The pieces out of sight whole while a words box, a speaker or a card would cut them (`cut_pieces.h`),
  // each with the alpha it had and how many owners hold it so.
  struct CutVeil {
    std::weak_ptr<stage::Clip> clip;
    double alpha = 1;
    int holders = 0;
  };
  std::vector<CutVeil> cutVeils;
  std::array<stage::Clip*, 25> mc_storeloadclip{};  // [21..24]
  stage::Clip* mc_menuloadclip = nullptr;
  stage::Clip* mc_topui = nullptr;
  stage::Clip* mc_messageloadclip = nullptr;
  stage::Clip* mc_storyloadclip = nullptr;
  stage::Clip* mc_dailybonusloadclip = nullptr;
  stage::Clip* mc_gameendloadclip = nullptr;

  // Screens by menu number (1, 3..17, 21..24), and the overlays.
  std::array<Screen*, 25> menuMC{};
  Screen* titleMC = nullptr;
  Overlay* introMC = nullptr;
  Overlay* tutoMC = nullptr;
  Overlay* storyMC = nullptr;
  Overlay* questMC = nullptr;
  Overlay* dailybonusMC = nullptr;
  Overlay* gameendMC = nullptr;
  PopupHost* messageMC = nullptr;

  // What start-up runs at each step; wired by whoever builds the game.
  std::function<void(mainclip&)> buildScreens;      // every screen and overlay, once
  std::function<void(mainclip&)> setUpServices;     // adverts and the game-services sign-in
  std::function<void(mainclip&)> gameDataTableSet;  // the catalogues
  std::function<void(mainclip&)> gameStartInitSet;  // the game-start stage, which opens the map
  std::function<void(mainclip&)> laterEntry;        // entering again after a sign-out
  std::function<void(mainclip&)> googleLogIn;       // starts the sign-in chain
  std::function<void(mainclip&)> googleSignIn;      // signs in again from the title
  std::function<void(mainclip&, const std::string&)> zgQuillaModeMyKeyCheck;  // the account check
  platform::SignIn* gameServices = nullptr;

  // The server link, once the game has one; every request goes through it.
  server::Link* link = nullptr;

  // Steps of later features that server replies go on to, when those features are built.
  std::function<void(mainclip&)> salesEndDataSaveDoneProc;  // the day close has one more save answered
  std::function<void(mainclip&)> areaMoveCheckDoneProc;     // the area move's saves are in
  std::function<void(mainclip&)> clothDrawDataEndProc;      // a costume draw's prize has reached the server
  std::function<void(mainclip&)> atelierPointSet;           // the atelier scene redraws its totals
  std::function<void(mainclip&, int menu)> shopPointSet;    // menu 14 or 16 redraws its shop points
  std::function<void(mainclip&, int kind, std::int64_t amount)> questProgressNumPlus;  // the active quest
  // What the server's time was asked for (dbTimeCheckTypNum): the deliveries' steps with that time.
  std::function<void(mainclip&)> expressDeliveryUseProc;    // the express board is done and saved
  std::function<void(mainclip&)> expressDeliveryTimeCheck;  // the express board's cool-down from the time
  std::function<void(mainclip&)> expressDeliveryInitSet;    // the express screen shows its board
  std::function<void(mainclip&)> foreignDeliveryUseProc;    // the overseas cool-down's end is saved
  std::function<void(mainclip&)> foreignDeliveryTimeCheck;  // the overseas board's cool-down from the time
  std::function<void(mainclip&)> foreignDeliveryInitSet;    // the overseas screen shows its board
  // The server's time for one of those steps did not come ("error", or no reply that can be read): the
  // purpose, 1 to 4, says which board waits on it.
  std::function<void(mainclip&, int purpose)> deliveryTimeFailed;

  // Steps of later features that the start of play and the top bar go on to, when those are built.
  std::function<void(mainclip&, std::int64_t exp)> gameExpProc;  // the level from the experience
  std::function<void(mainclip&)> storeSizeTypFlWaMaxnumSet;      // tile counts from the store's size
  std::function<void(mainclip&)> questDataInfoSet;               // the loaded quest gets its goal and texts
  std::function<void(mainclip&)> dairyBonusSet;                  // the daily bonus and the visitors' gift
  std::function<void(mainclip&, int step)> tutoMCOpen;           // a tutorial step, once
  std::function<void(mainclip&, int tab)> shopMenuNumSet;        // the shop screen's tab
  std::function<void(mainclip&)> decoPreviewBack;  // the decoration screen puts back its open preview
  std::function<int(const mainclip&)> workshopGameModeNum;     // a card game of the workshop runs (not 0)
  std::function<int(const mainclip&)> isClothDragMove;         // a cloth is dragged onto the overseas board
  std::function<int(const mainclip&)> isExpressClothDragMove;  // ... onto the express board
  std::function<void(mainclip&)> mcRewardclipShow;             // the map shows its reward button
  // The map and its area moves: what they go on to in features built elsewhere.
  std::function<void(mainclip&)> salesReadyOpen;                // the boutique opens the day's preparation
  std::function<void(mainclip&, int kind)> storyEventTyp2Proc;  // a story of category 2, if its time has come
  std::function<void(mainclip&, int kind)> storyEventTyp3Proc;  // ... of category 3
  std::function<void(mainclip&, int kind)> storyEventTyp4Proc;  // ... of category 4
  std::function<void(mainclip&, int category)> storyEventDoneProc;       // the running story event ends
  std::function<void(mainclip&, int kind)> questCheckProc;               // a quest is offered
  std::function<void(mainclip&)> questDoneCheckProc;                     // the quest icon's goal mark
  std::function<void(mainclip&, const std::string& label)> questMCOpen;  // the quest window
  std::function<void(mainclip&)> questStoreDecoCheckProc;      // a decoration quest checks the floor
  std::function<void(mainclip&)> warehouseDeliveryTimerStart;  // the truck's clock
  // The date check of the start of play, a rule above this room.
  std::function<void(mainclip&)> currentDateCheck;
  // What the level rule goes on to.
  std::function<void(mainclip&)> levelUpDialogOpen;  // the level-up dialog shows the new level
  // The sales floor's running counters of the day, each pulsed by a gain.
  std::function<void(mainclip&, std::int64_t amount)> goldSalesProc;
  std::function<void(mainclip&, std::int64_t amount)> passionSalesProc;
  std::function<void(mainclip&, std::int64_t amount)> luckSalesProc;
  std::function<void(mainclip&, std::int64_t amount)> shoppointSalesProc;
  std::function<void(mainclip&, std::int64_t amount)> expSalesProc;
  // The advert board takes the player's advert of this length and text.
  std::function<void(mainclip&, int length, const std::string& text)> zgQuillaModeAdRegistrationSave;

  // What the advert board's and the mailbox's loads move on to.
  std::function<void(mainclip&)> adverExpOutputStart;  // the map restarts its advert banner
  std::function<void(mainclip&)> mailboxListSet;       // the mailbox screen or the map's mark redraws

  // What the decoration, staff, rack, item and research saves move on to.
  std::function<void(mainclip&)> decoInfoViewProc;           // the decoration screen redraws its design
  std::function<void(mainclip&)> floorWallpaperCommandView;  // ... and puts its command on the next tile
  std::function<void(mainclip&, int sub)> commandclipBack;   // ... or closes its floor/wallpaper command
  std::function<void(mainclip&)> decoSaveAnswered;  // any reply of the decoration save, before its follow-up
  std::function<void(mainclip&)> decoPurchaseRefusedProc;  // a refused purchase's save: design and price back
  std::function<void(mainclip&, int place)> staffInfoSet;  // the staff screen redraws a line-up
  std::function<void(mainclip&, const std::string& frame)> storyMCMove;  // the story window's frame
  std::function<void(mainclip&)> zgQuillaModeOverseasDeliveryDataLoad;   // the overseas board reloads
  std::function<void(mainclip&)> zgQuillaModeExpressDeliveryDataLoad;    // the express board reloads
  std::function<void(mainclip&)> fashionMagazineMenuSet;                 // the magazine redraws its page
  std::function<void(mainclip&)> itemReceivePopUp;                       // the mystery house shows its prize
  std::function<void(mainclip&)> salesShopItemSet;    // the floor scene takes the day's items again
  std::function<void(mainclip&)> atelierShopItemSet;  // the atelier redraws its item counters
  std::function<void(mainclip&)> giftBoxCountingSet;  // the map redraws its gift box
  // The gift box tutorial opens the map's boxes for the player, and puts their card away again.
  std::function<void(mainclip&)> giftBoxOpenProc;
  std::function<void(mainclip&, int item)> researchItemInfoViewProc;  // the research screen redraws an item
  // The wallet's gains, for replies that pay a reward (the server room lies below the rules).
  std::function<void(mainclip&, std::int64_t)> passionPlusProc;
  std::function<void(mainclip&, std::int64_t)> luckPlusProc;

  // What the facility, holdings and achievement saves and their rules move on to.
  std::function<void(mainclip&)> collectionClothDpViewProc;    // the collection redraws its shown page
  std::function<void(mainclip&)> specialClothReceivePopUp;     // the mystery house shows its special prize
  std::function<void(mainclip&, int kind)> achieveMenuSet;     // the achievements show a kind's steps
  std::function<void(mainclip&)> materialNumSet5;              // "gameready" redraws its material counts
  std::function<void(mainclip&)> materialBoxUpgradePriceSet5;  // ... and the box expansion's price
  std::function<void(mainclip&)> materialEffect5Play;          // ... and plays its success effect
  std::function<void(mainclip&, int kind)> materialGoldShortageSet5;  // its gold note (kind 0: fill all)
  std::function<void(mainclip&)> materialBroochShortageSet5;          // its brooch note by the expansion
  std::function<void(mainclip&)> materialBoxRefusedSet5;  // its note that the expansion was not saved
  std::function<void(mainclip&)> materialBoxNumSet;       // the atelier's box redraws its counts
  std::function<void(mainclip&)> atelierGoldShortageSet;  // the atelier's box shows its gold note

  // The map's extras (banner, gift box, video button, keyword character, event object): their part of the
  // map's opening and of its leaving, and the visit that the banner's GO starts (kind 1 a random boutique,
  // 2 the advertiser `uid`), once the visits are built.
  std::function<void(mainclip&)> mapExtrasSet;
  std::function<void(mainclip&)> mapExtrasOutSet;
  std::function<void(mainclip&, int kind, const std::string& uid)> gotoStoreDataLoad;

  // What a shop purchase's end and the shop's dialogs go on to, once the shop, the stories, the research
  // screen, the overseas board and the day scenes are built.
  std::function<void(mainclip&)> shopMenuPointSet;      // the shop redraws its balances
  std::function<void(mainclip&)> shopItemInfoViewProc;  // ... and the panel of its current item
  std::function<void(mainclip&)> salesPointSet;         // the sales floor redraws its balances
  // The day scenes' warehouse offers after warehouse 1 or 2 opened.
  std::function<void(mainclip&, int warehouse)> warehouseUnlockViewSet;
  std::function<void(mainclip&)> warehouseDeliveryTimerEnd;        // the truck is free for an order
  std::function<void(mainclip&, int warehouse)> warehouseDecoSet;  // warehouse 1 or 2 redraws its racks
  std::function<void(mainclip&)> researchClothGetEnd;              // the research costume is taken
  std::function<void(mainclip&)> foreignDeliveryViewSet;           // the overseas board redraws
  // The shop's and research's wait dialogs: a refused or broken reply that one of them waits for ends the
  // wait with a notice of the failure; true when a wait dialog took it (else the connection error opens).
  std::function<bool(mainclip&)> waitDialogFailProc;
  // A boutique upgrade whose save the server refused: the upgrade and its price go back to the player.
  std::function<void(mainclip&)> shopUpgradeRefusedProc;
  // That upgrade's spend answered: true when the server took the price.
  std::function<void(mainclip&, bool taken)> shopUpgradeSpendAnsweredProc;
  // A hire, decoration or atelier line bought through its dialog whose save the server has yet to answer:
  // should the server refuse the save, this takes the purchase back and returns its price.
  std::function<void(mainclip&)> purchaseRefusedUndo;
  // A shop purchase whose grant (a currency gain or the consumables' save) the server refused: its price
  // comes back and the consumables it added go.
  std::function<void(mainclip&)> shopPurchaseRefusedProc;
  // A purchase's spend that the server refused: the shop's purchase waiting on it is not made.
  std::function<void(mainclip&)> shopPurchasePriceRefusedProc;
  // The same for a card of the costume draw, once its price is back: the prize goes, the turning card stops
  // with the notice of the refusal, and a new board is dealt.
  std::function<void(mainclip&)> clothDrawRefusedProc;

  // The business day: may deactivation pause it now, and the pause itself.
  std::function<bool(mainclip&)> salesDayPausable;
  std::function<void(mainclip&)> salesTimerPauseProc;
  // The business day: what the day's clock and close ask of the floor and the guidance.
  std::function<bool(mainclip&)> salesStoreCustomerEmpty;  // every customer slot of the floor is free
  std::function<void(mainclip&)> costomerAppearSet;        // the floor calls the next customer of the pool
  std::function<void(mainclip&)> staffMoveStartProc;       // the floor staff start their actions again
  std::function<void(mainclip&)> tutoMCClose;              // the tutorial window that shows closes

  // The business day: the order boards' part of a back-room scene's set-up and tear-down (scene 22 the
  // atelier, 23 and 24 the warehouses); scene 24's tear-down, the last, also empties the open orders.
  std::function<void(mainclip&, int scene)> orderBoardInitSet;
  std::function<void(mainclip&, int scene)> orderBoardOutSet;
  // The business day.
  std::function<void(mainclip&)>
      salesCloseCheckProc;  // the close button: the day settles once its clock is over
  std::function<void(mainclip&, int kind)> storyEventTyp1Proc;  // a story of category 1 (the floor's own)
  std::function<void(mainclip&)>
      storeDecoReSet;  // the floor redraws its furnishing after a decoration change
  // The business day's dialogs: the story checks of the preparation and of the result, and the staff that
  // start their idle motions once the mission is accepted (the floor's posts; an atelier post with mode 1).
  std::function<void(mainclip&)> storyEventProc5;
  std::function<void(mainclip&, int post, int mode)> mcStaffActionProc;

  // The business day: the atelier's line-up and decoration taken again after a change while the day is
  // mounted, and the day clock's hint on the atelier's desk (1 a customer call, 0 the clock's end).
  std::function<void(mainclip&)> atelierStaffReSet;
  std::function<void(mainclip&)> atelierDecoReSet;
  std::function<void(mainclip&, int mode)> atelierClothDeskHint;
  // The tutorial that waits on the atelier turns its page (the page counter given): after the first piece
  // made, and after the player's own move of a cloth to the floor.
  std::function<void(mainclip&, int step)> tutorialNextProc;

  // The business day: the floor staff start their idle motions (the mission's OK, the resume of a paused
  // day), and take the line-up again after a hire or a line-up save while the day is mounted.
  std::function<void(mainclip&)> storeStaffReSet;
  // The staff screen's end of a hire (the follow-up story, the staff offer used up, the screen redrawn),
  // for a hire that the story's trial took without the end dialog.
  std::function<void(mainclip&)> staffEmployEndProc;

  // The business day: the customers' figure pairs by kind (made on first use, kept for the run).
  std::map<int, std::shared_ptr<stage::Clip>> customerUpMC, customerDownMC;

  stage::Timer* foreignDeliveryTimer = nullptr;
  stage::Timer* expressDeliveryTimer = nullptr;
  stage::Timer* salesStoreProgressTimer = nullptr;         // the business day's clock
  stage::Timer* warehouseDeliveryProgressTimer = nullptr;  // the delivery truck's clock

  // The rewarded video's service and the unit id it loads, when the device offers one.
  platform::Advert* advert = nullptr;
  std::string rewardedVideoUnitId;
  std::function<void(mainclip&)> rewardedVideoSetup;  // loads a new video (a rule above this room)
  // A priced request whose answer never came is settled once the full load has written the record (the
  // rename) and once the advert board has been read (the advert).
  std::function<void(mainclip&)> recordLoadedProc;
  std::function<void(mainclip&)> advertBoardLoadedProc;

  BuildLinks links;
  std::unique_ptr<Fields> fields;  // every field by its name, for scripts
  std::vector<std::unique_ptr<stage::Timer>> timers;
};

// Reads the main layout from the art library and finds its layers.
void mainLayoutSet(mainclip& game);

}  // namespace game
