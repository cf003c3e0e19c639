// The two warehouses (23, 24) of the business day, as rooms wearing the day's frame;
// what stands in them comes later. Each takes its racks as its working copies when the day opens, so the
// close folds back what it found.
#pragma once

#include "widgets/day_scene.h"

namespace day {

class DayRoomScene : public widgets::DayScene {
 public:
  DayRoomScene(game::mainclip& game, int scene);
  void salesInitSet(game::mainclip& game) override;
  void salesOutSet(game::mainclip& game) override;

 private:
  int scene_;
};

}  // namespace day
