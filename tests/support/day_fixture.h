// A launched game ready for business days: the day's two clocks, no boost item chosen, no tutorial window in
// the way, the day dismounted at the end, and a tap in the middle of a control. The atelier's and the
// warehouses' fixtures build on it.
#pragma once

#include "day/day_scenes.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/day_timers.h"
#include "support/game_fixture.h"

namespace testing_support {

class DayFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    timers.install(g(), app->stage);
    for (int k = 4; k <= 7; ++k) g().salesShopItemSelect[static_cast<std::size_t>(k)] = 0;
    g().tutoMCOpen = nullptr;
  }
  void TearDown() override {
    if (g().mapStoreMenuNum >= 21) day::salesMenuMCClose(g());
    timers.remove();  // timers go before the stage they run on
    GameFixture::TearDown();
  }
  void tap(stage::Clip& c) { tapMiddle(c); }

  DayTimers timers;
};

}  // namespace testing_support
