// The atelier on a launched game: the game's own atelier scene (menu 22), with the day's clocks, and a
// helper that mounts a business day as the map's boutique would, then shows the atelier.
#pragma once

#include <memory>
#include <string>

#include "atelier/atelier.h"
#include "day/day_scenes.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/day_timers.h"
#include "support/game_fixture.h"

namespace testing_support {

class AtelierFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    timers.install(g(), app->stage);
    for (int k = 4; k <= 7; ++k) g().salesShopItemSelect[static_cast<std::size_t>(k)] = 0;
    g().tutoMCOpen = nullptr;  // no tutorial window in the way
  }
  void TearDown() override {
    if (g().mapStoreMenuNum >= 21) day::salesMenuMCClose(g());
    timers.remove();  // timers go before the stage they run on
    GameFixture::TearDown();
  }
  atelier::Atelier& a() { return *dynamic_cast<atelier::Atelier*>(g().menuMC[22]); }
  stage::Clip& scene() { return a().clip(); }
  stage::Clip& room() { return a().atelierclip(); }
  // A day mounted (every scene set up), the atelier shown.
  void dayOpen() {
    day::salesMenuMCOpen(g());
    day::salesMenuMCMove(g(), 22);
  }
  void tap(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
  }

  DayTimers timers;
};

}  // namespace testing_support
