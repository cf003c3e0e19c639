// Pierre's workshop (menu 13): two free card games, the memory game (1) and the matching-pairs game (2),
// each ending in one reward by how far the player got ("workshopend"). Over the map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
class Timer;
}  // namespace stage

namespace sidegames {

inline constexpr int workshopMenuNum = 13;
inline constexpr int memoryCardMaxNum = 13;  // the memory game's longest row
inline constexpr int memorySymbolNum = 14;   // its symbol buttons
inline constexpr int matchCardMaxNum = 30;   // the matching game's cards
inline constexpr int matchLevelMaxNum = 7;

class WorkshopScreen : public game::Screen {
 public:
  explicit WorkshopScreen(game::mainclip& game);
  ~WorkshopScreen() override;

  game::mainclip& game;

  // ===== The screen, the choice, the two one-second timers, the end of a game (workshop_screen.cpp) =====
  void open(game::mainclip& game) override;   // pierreWorkshopInitSet
  void leave(game::mainclip& game) override;  // pierreWorkshopOutSet
  bool backOverMap(game::mainclip& game) override;
  void varInit();
  void gameLanguageWorkshopSet();
  void mcSelectProc(int mode);
  void gameSet(int mode);
  void cardViewTimerStart();
  void cardViewTimerRemove();
  void cardGameTimerStart();
  void cardGameTimerRemove();
  void cardGameTimerEnd();
  // Every game ends here: a wrong pick, time up, the last level cleared.
  void cardWrongAnswerProc();
  // Back to the choice after "workshopend" (or the end of tutorial 26).
  void gameSelectMenuSet(int mode);
  void btnMap();
  // What the workshop's tutorials show: the choice put away, and with it three example cards face up
  // (symbols 1, 2, 3) over the symbol panel.
  void tutorialChoiceHide();
  void tutorialMemoryViewSet();

  int isGameNum = 0;
  int gameModeNum = 0;
  int isAllClearNum = 0;
  int isClickNum = 0;
  int cardGameTimerCountNum = 0;
  int cardViewTimerCountNum = 0;

  // ===== The memory game (workshop_memory.cpp) =====
  void memoryBuild();      // at build: the symbol buttons' taps and the cards' frame scripts
  void memoryGameStart();  // gameSet(1)
  void cardViewSetProc();
  void cardViewTimerEnd();
  void cardViewMemoryNumSetProc();
  void cardViewSeletReady();
  void mcSelectcardclipBtnBlankProc(int k);
  void cardSelectProc(int k);
  void cardAnswerCheck(int position, int symbol);
  void cardLevelClearCheckProc();
  void gameLeveSet(int mode);
  void memoryReset();  // gameSelectMenuSet(1)'s part, and the reset of a level

  int cardViewMaxCount = 0;
  std::vector<int> cardViewMemoryNumArray;
  int cardSelectCountNum = 0;
  int cardSelectNum = 0;
  int cardAnswerNum = 0;

  // ===== The matching-pairs game (workshop_match.cpp) =====
  void matchBuild();      // at build: the card places, the cards' taps and the clips' frame scripts
  void matchGameStart();  // gameSet(2)
  void matchCardGameLevelSet();
  void matchCardSetProc();
  void matchGameCreationProc();
  void matchCardFrontViewProc();
  void matchCardGameStart();
  void mcMatchcardProc(int k);
  void matchCardAnswerCheck();
  void matchCardLevelClearCheckProc();
  void matchCardWrongAnswerProc();
  void matchCardLevelClearProc();
  void matchReset();            // gameSelectMenuSet(2)'s part
  void matchGameDupArraySet();  // every level's two symbol lists, full again
  void matchBoardClear();       // every card face down and parked; deals and picks emptied
  stage::Clip& matchCard(int k);
  int matchCardSymbol(int k) const;  // from the deals; 0 for a card the level does not use

  int matchCardGameLevelNum = 0;
  int matchCardSetViewMaxNum = 0;
  std::vector<std::vector<double>> matchCardXPosArray, matchCardYPosArray;  // [level - 1][card - 1]
  std::vector<std::vector<int>> matchGameDupArray, matchGameDupArray_1;     // [level - 1]
  std::vector<int> matchGameArray, matchGameArray_1;
  int matchCardTouchNum = 0;
  int matchCardClipNum1 = 0, matchCardClipNum2 = 0;
  int matchCardSelectNum1 = 0, matchCardSelectNum2 = 0;
  int matchCardAnswerNum = 0;
  int matchCardJudgedNum1 = 0, matchCardJudgedNum2 = 0;  // the pair whose run is showing

  // ===== The reward (workshop_rewards.cpp) =====
  void gameRewardProc(int mode);

  // The last reward, as "workshopend" shows it: its kind (1 gold, 2 passion, 3 luck, 4 shop points) and
  // its amount.
  int pierreWorkShopRewardItemTyp = 0;
  std::int64_t pierreWorkShopRewardItemNum = 0;

 private:
  std::unique_ptr<stage::Timer> cardViewProgressTimer_;
  std::unique_ptr<stage::Timer> cardGameTimer_;
};

// The pairs and the seconds of a level of the pairs game (0 outside 1..7).
int matchLevelPairs(int level);
int matchLevelSeconds(int level);

// The reward row 1..8 of a game that ended so far (memory: the cards of its level, 14 for an all clear;
// matching: its level, 8 for an all clear), and the kind and amount paid for a draw.
int workshopRewardRow(int mode, int reached);
struct WorkshopReward {
  int kind = 0;  // 1 gold, 2 passion, 3 luck, 4 shop points
  int amount = 0;
};
WorkshopReward workshopReward(int row, int draw);
// How many rewards a row draws among (1 for the rows of one reward, 0 for no row).
int workshopRewardChoices(int row);
// "workshopend"'s line: the kind's word, the amount and the ending, in the player's language.
std::string workshopRewardLine(const game::mainclip& game, int kind, std::int64_t amount);
// pierreWorkshopRewardProc: pays through the wallet and opens "workshopend".
void pierreWorkshopRewardProc(game::mainclip& game, int kind, int amount);
// "workshopend".
void addWorkshopDialog(game::mainclip& game);

}  // namespace sidegames
