// The atelier (menu 22): the workroom of a business day, where designs chosen at the cloth desk are paid
// for in materials, queued on the work board and made by up to three lines of workers (cutting, sewing,
// decoration), then priced and hung on the atelier's racks or sent on to the floor or a warehouse. One
// instance lives for the whole run; each business day sets it up and tears it down, and it keeps working
// while another scene of the day is shown. Its operations are free functions in this room's files, each
// taking the atelier; the fields below are grouped by the file whose rules own them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "widgets/day_scene.h"
#include "widgets/panel_slide.h"

namespace stage {
class Clip;
}

namespace atelier {

inline constexpr int atelierLineMaxNum = 3;  // lines 1..3
inline constexpr int atelierStepMaxNum = 3;  // steps 1 cutting, 2 sewing, 3 decoration
inline constexpr int cheeringSeatNum = 4;    // the seat numbers of the cheering and the manager seat
inline constexpr int managerSeatNum = 5;

// One line seat (step S of line L): who sits there, how fast and how fresh they are, what they do and the
// queue of items waiting for them (type, number, division "c"/"g", price so far, side by side).
struct AtelierSeat {
  int atelierStaffNum = 0;  // staff number, 0 empty
  int staffIsClothMakeSpeed = 0;
  double atelierStaffVitalNum = 1;
  int staffIsWorkNum = 0;  // 0 idle, 1 working, 2 eating a carrot, 3 resting, 9 collapsed
  int staffIsClothMakeLineCount = 0;
  std::vector<std::string> staffIsClothTypArray, staffIsClothSubArray, staffIsClothDivisionArray,
      staffIsClothPriceArray;
};

class Atelier : public widgets::DayScene {
 public:
  explicit Atelier(game::mainclip& game);
  ~Atelier() override;

  void salesInitSet(game::mainclip& game) override;
  void salesOutSet(game::mainclip& game) override;
  void salesPauseSet(game::mainclip& game, int mode) override;
  void salesSceneLeave(game::mainclip& game) override;
  void salesFrameArmSet(game::mainclip& game) override;

  game::mainclip& game;
  stage::Clip& atelierclip();  // mc_atelierclip, the room

  // ---- Shell, opening and controls (shell.h)
  int menuClipNum = 0;        // the side menu whose slide runs, 0 none
  int isSalesAtelierNum = 0;  // 1 once today's opening ran
  void mcMenuclipMove(int menu);

  // ---- Production (production.h): seats [S][L] for steps and lines 1..3, the cheering and manager seats,
  // the lines' readiness, the work board's queue and the items under way.
  std::array<std::array<AtelierSeat, atelierLineMaxNum + 1>, atelierStepMaxNum + 1> seat{};
  int atelierStaffNum4 = 0, atelierStaffNum5 = 0;
  std::array<int, atelierLineMaxNum + 1> staffLineOkNum{};  // [1..3]: 1 ready, 9 a worker down, 0 short
  std::vector<std::string> clothWorkBoardTypArray, clothWorkBoardSubNumArray, clothWorkBoardDivisionArray,
      clothWordBoardPriceArray;
  int clothMakingNum = 0, sundryMakingNum = 0;
  int itemshortageNum = 4;                   // carrot notes still allowed today
  std::function<int(int n)> productionDraw;  // floor(random x n), the device's unless a test hands one in

  // ---- Cloth desk and material box (desk.h)
  int clothdeskCategoryNum = 1, clothdeskSubMenuNum = 1;
  int clothNum = 0, clothMakeMaterialNum = 0, clothBtnMakeNum = 0, mannequinClothNum = 0;
  int clothdeskClothLengthNum = 0;
  int materialBuyKindNum = 0;  // the kind whose buy button was pressed last, where a gold note shows
  widgets::PanelSlide materialbox{-600, 0.6};  // mc_materialboxclip
  widgets::PanelSlide clothdesk{-540, 0.8};    // mc_clothdeskclip

  // ---- Racks, their pop-up and moves (racks.h). The working racks themselves are the main object's
  // (tempAtelierClothRackInfoArray and its twins), which the day's close saves.
  int clothRackCategoryNum = 1, clothRackSubMenuNum = 1, rackSelectNum = 0;
  int tempStoreClothRackLenthNum = 0;
  int clothMoveModeNum = 1, sundryMoveModeNum = 1;      // 1 sales floor, 2 warehouse, 3 second warehouse
  int clothMoveSelectNum = 1, sundryMoveSelectNum = 1;  // the floor's rack chosen as target
  int clothAutoMoveModeNum = 1;                         // 1 finished goods move on by themselves
  int isClothMovingNum = 1;                             // 1 free, 0 while goods go onto a rack here
  int clothDragClipDivision = 0, clothDragClipRackNum = 0, clothDragClipTypNum = 0, clothDragClipSubNum = 0;
  std::int64_t clothDragClipPriceNum = 0;
  widgets::PanelSlide clothrack{-250, 0.45};  // mc_clothrackclip

 private:
  void firstFrameSet();
};

}  // namespace atelier
