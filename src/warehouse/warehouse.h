// The two warehouses of a business day (menu 23, warehouse 1; menu 24, warehouse 2): one class, each
// instance living for the whole run. A warehouse keeps the day's stock on up to eight cloth racks and four
// sundry shelves, opens a rack panel that sends goods to the floor or onto the delivery truck, and shows the
// truck's order. Its operations are free functions in this room's files, each taking the warehouse; the
// fields below are grouped by the file whose rules own them. The working racks themselves are the main
// object's (tempWarehouseClothRackInfoArray[w] and its twins), which the day's close saves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "widgets/day_scene.h"
#include "widgets/panel_slide.h"
#include "widgets/rack_receiver.h"

namespace stage {
class Clip;
}

namespace warehouse {

inline constexpr int warehouseClothRackMaxNum = 8;   // cloth racks 1..8
inline constexpr int warehouseSundryRackMaxNum = 4;  // sundry shelves 1..4

class Warehouse : public widgets::DayScene, public widgets::RackReceiver {
 public:
  // number 1 is warehouse 1 (menu 23), 2 warehouse 2 (menu 24).
  Warehouse(game::mainclip& game, int number);
  ~Warehouse() override;

  void salesInitSet(game::mainclip& game) override;
  void salesOutSet(game::mainclip& game) override;
  void salesPauseSet(game::mainclip& game, int mode) override;
  void salesSceneLeave(game::mainclip& game) override;
  void salesFrameArmSet(game::mainclip& game) override;
  int receivingRack(int kind) const override;
  void receiveRackItem(int kind, int rack, const std::string& code, const std::string& price) override;

  game::mainclip& game;
  const int number;                          // 1 or 2
  int scene() const { return 22 + number; }  // 23 or 24
  stage::Clip& warehouseclip();              // mc_warehouseclip, the room
  stage::Clip& rackPanel();                  // mc_clothrackclip
  stage::Clip& truckclip();                  // mc_warehouseclip.mc_truckclip
  // This warehouse's working racks: cloth rack 1..8, sundry shelf 1..4 (codes and prices side by side).
  std::vector<std::string>& clothCodes(int rack);
  std::vector<std::string>& clothPrices(int rack);
  std::vector<std::string>& sundryCodes(int shelf);
  std::vector<std::string>& sundryPrices(int shelf);
  // The racks and shelves this warehouse owns.
  int clothRacksHeld() const;
  int sundryRacksHeld() const;
  // The other warehouse, once built.
  Warehouse* other();

  // ---- Shell, set-up, opening and closing (shell.h)
  int menuClipNum = 0;          // the shortcut whose slide runs, 0 none
  int isSalesWarehouseNum = 0;  // 1 once today's copy and drawing are done

  // ---- Racks and their pictures (racks.h): the move lock is RackReceiver's isClothMovingNum.

  // ---- Rack panel and its moves (panel.h)
  int clothRackCategoryNum = 1, clothRackSubMenuNum = 1, rackSelectNum = 0;
  int clothMoveModeNum = 1, sundryMoveModeNum = 1;      // 1 to the floor, 2 onto the truck
  int clothMoveSelectNum = 1, sundryMoveSelectNum = 1;  // the floor's rack chosen as target
  int tempStoreClothRackLenthNum = 0;                   // pictures the panel holds
  int clothDragClipDivision = 0, clothDragClipTypNum = 0, clothDragClipSubNum = 0;
  std::int64_t clothDragClipPriceNum = 0;
  widgets::PanelSlide clothrack{-400, 0.6};  // mc_clothrackclip

  // ---- The delivery truck (truck.h): the candidates of a draw by type [1..7] (warehouse 1's).
  std::array<std::vector<int>, 8> deliveryAvailableClothArray{};

 private:
  void warehouseSceneBuildSet();
};

// The warehouse of scene 23 or 24 that the game has built, or nothing.
Warehouse* warehouseOf(game::mainclip& game, int scene);

}  // namespace warehouse
