// The mystery house (menu 16): a paid search in one of five currencies for five diamonds hidden under the
// room's 41 objects, 25 tries a game, two more for 10 brooches once a game at four diamonds; the diamonds
// found and the currency choose the prize. Over the map.
#pragma once

#include <vector>

#include "game/screen.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace sidegames {

inline constexpr int mysteryMenuNum = 16;
inline constexpr int mysteryObjectNum = 41;
inline constexpr int mysteryDiamondNum = 5;

class MysteryScreen : public game::Screen {
 public:
  explicit MysteryScreen(game::mainclip& game);
  ~MysteryScreen() override;

  game::mainclip& game;

  // ===== The screen, its modes and the game (mystery_screen.cpp, mystery_board.cpp) =====
  void open(game::mainclip& game) override;   // mysteryHouseInitSet
  void leave(game::mainclip& game) override;  // mysteryHouseOutSet: nothing
  bool backOverMap(game::mainclip& game) override;
  void varInit();
  void shopPointSet();
  void mcUiclipBtnProc(int mode);
  void misteryHouseStartPopUp();
  void misteryHouseStartCheck();
  void uiChangeProc(int mode);
  void diamondPosProc();
  void mcObjectProc(int k);
  void solveCheckProc(int k);
  void foundDiaViewProc();
  void chanceViewProc();
  void mysteryHouseEndEffectProc(int found);
  void mysteryHouseObjectReset();
  void objectTouchOpthionSet();
  void objectTouchOpthionProc();
  void gameLanguageMysteryHouseSet();
  void mcBroochtryPopupYes();
  void mcBroochtryPopupNo();
  void btnMap();

  int currentModeNum = 0;
  int isGameMode = 0;
  int selectModeNum = 0;
  int tryChanceNum = 0;
  int foundDiamondNum = 0;
  int isTouchModeNum = 1;
  int touchModeNum = 0;
  int selectObjectNum = 0;
  int isBroochTryNum = 0;
  int isReceiveClothModeNum = 0;
  std::vector<int> posNumArray;       // objects still free in the hiding
  std::vector<int> solveCheckArray;   // 41 flags, 1 where a diamond lies
  int eventItemObjectNum = 0;         // the object the event item lies under, 0 none
  std::vector<int> diamondObjectNum;  // the object diamond i lies under (1..41), 0 while parked
  int isSpecialClothWon = 0;          // the event item turned up: its costume follows the prize

  // The board holder and one of its objects.
  stage::Clip& board();
  stage::Clip& object(int k);
  // The end text reached its last frame: the prize is drawn and saved once.
  void endTextDone();
  // Tutorial 31's practice round on object 30: play mode with diamond 1 under it, its blink, its opening
  // with the gain effect, and the choice again.
  void tutorialPracticeStart();
  void tutorialPracticeBlink();
  void tutorialPracticeOpen();
  void tutorialPracticeEnd();
  // The prize's save was refused: back to the choice with a line that says so; what was won stays held.
  void rewardSaveFailed();
  // A prize dialog closed: the event item's costume, when one was found, is awarded now.
  void prizeDialogClosed();

  // ===== The prize (mystery_rewards.cpp) =====
  void mysteryHouseReceiveItemProc();
  void receivePeriodClothProc();
  void receiveMagazineItemProc();
  void receiveItemTyp1Proc();
  void receiveItemTyp2Proc();
  void itemReceivePopUp();
  void specialClothReceivePopUp();
};

// The board: object k's hiding place and size (mystery_board.cpp).
struct MysterySpot {
  int x = 0, y = 0, width = 0, height = 0;
};
MysterySpot mysterySpot(int k);

// The prizes on the main object (mystery_grants.cpp).
void mysteryHouseClothPlusProc(game::mainclip& game, int index);
void mysteryHouseItemPlusProc(game::mainclip& game, int kind, int amount);
void mysteryHouseSpecialClothPlusProc(game::mainclip& game, int index);
// "mysteryhousestart", "mysteryhousereceivecloth", "mysteryhousereceivemagazineitem",
// "mysteryhousereceiveitem", "mysteryhousereceivespecialcloth".
void addMysteryDialogs(game::mainclip& game);

}  // namespace sidegames
