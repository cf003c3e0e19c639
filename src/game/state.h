// The game's state, in one struct for each owner. `mainclip` holds them all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
};

// Addresses that are settings of the build; "" opens nothing.
struct BuildLinks {
  std::string communityKo, communityEn, videoKo, videoEn, store;
};

// The device-kept mirrors of economy counters.
struct EconomyState {
  int qmGameDairyBonusTypNum = 1;
  int qmGameDairyBonusLevelNum = 1;
  int adverCountNum = 0;
  int eventCountNum = 0;
  int questCountNum = 0;
  int qmGameEventNum = 1;  // show the server's event notice at the title
};

struct DrawState {
  int isClothDrawClothChangeNum = 10;  // free changes of the costume draw left today
};

// Progress flags of stories, quests and tutorials; "seen" is 1.
struct GuidanceState {
  // [1] is the unnumbered list of 32, [2]..[4] the categories of 40.
  std::array<std::vector<int>, 5> storyEventDoneArray{std::vector<int>{}, std::vector<int>(32),
                                                      std::vector<int>(40), std::vector<int>(40),
                                                      std::vector<int>(40)};
  std::vector<int> questDoneArray = std::vector<int>(20);
  std::vector<int> tutorialDataInfoArray = std::vector<int>(40);
  // Which of the lists above the local store still shares, by their store keys (game/local_store.h).
  std::set<std::string> localStoreFlagLists;
};

}  // namespace game
