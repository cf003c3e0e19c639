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
                  AchieveState,
                  ServerState,
                  PurchaseSaveState {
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
  std::function<void(mainclip&)> signedOut;  // the service reports a sign-out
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

  // What the decoration, staff, rack, item and research saves move on to.
  std::function<void(mainclip&)> decoInfoViewProc;           // the decoration screen redraws its design
  std::function<void(mainclip&)> floorWallpaperCommandView;  // ... and puts its command on the next tile
  std::function<void(mainclip&, int sub)> commandclipBack;   // ... or closes its floor/wallpaper command
  std::function<void(mainclip&, int place)> staffInfoSet;    // the staff screen redraws a line-up
  std::function<void(mainclip&, const std::string& frame)> storyMCMove;  // the story window's frame
  std::function<void(mainclip&)> zgQuillaModeOverseasDeliveryDataLoad;   // the overseas board reloads
  std::function<void(mainclip&)> zgQuillaModeExpressDeliveryDataLoad;    // the express board reloads
  std::function<void(mainclip&)> fashionMagazineMenuSet;                 // the magazine redraws its page
  std::function<void(mainclip&)> itemReceivePopUp;                       // the mystery house shows its prize
  std::function<void(mainclip&)> salesShopItemSet;    // the floor scene takes the day's items again
  std::function<void(mainclip&)> atelierShopItemSet;  // the atelier redraws its item counters
  std::function<void(mainclip&)> giftBoxCountingSet;  // the map redraws its gift box
  std::function<void(mainclip&, int item)> researchItemInfoViewProc;  // the research screen redraws an item
  // The wallet's gains, for replies that pay a reward (the server room lies below the rules).
  std::function<void(mainclip&, std::int64_t)> passionPlusProc;
  std::function<void(mainclip&, std::int64_t)> luckPlusProc;

  // The business day: may deactivation pause it now, and the pause itself.
  std::function<bool(mainclip&)> salesDayPausable;
  std::function<void(mainclip&)> salesTimerPauseProc;

  stage::Timer* foreignDeliveryTimer = nullptr;
  stage::Timer* expressDeliveryTimer = nullptr;

  BuildLinks links;
  std::unique_ptr<Fields> fields;  // every field by its name, for scripts
  std::vector<std::unique_ptr<stage::Timer>> timers;
};

// Reads the main layout from the art library and finds its layers.
void mainLayoutSet(mainclip& game);

}  // namespace game
