// The business day's two one-second clocks (the day's and the truck's) for a game launched without them;
// they leave the game before the stage they run on goes.
#pragma once

#include <memory>

#include "game/mainclip.h"
#include "stage/stage.h"

namespace testing_support {

class DayTimers {
 public:
  void install(game::mainclip& game, stage::Stage& stage) {
    if (game.salesStoreProgressTimer) return;
    game_ = &game;
    clock_ = std::make_unique<stage::Timer>(stage, 1000, 9999999);
    truck_ = std::make_unique<stage::Timer>(stage, 1000, 9999999);
    game.salesStoreProgressTimer = clock_.get();
    game.warehouseDeliveryProgressTimer = truck_.get();
  }
  void remove() {
    if (game_) game_->salesStoreProgressTimer = game_->warehouseDeliveryProgressTimer = nullptr;
    game_ = nullptr;
    clock_.reset();
    truck_.reset();
  }

 private:
  game::mainclip* game_ = nullptr;
  std::unique_ptr<stage::Timer> clock_, truck_;
};

}  // namespace testing_support
