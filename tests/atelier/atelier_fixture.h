// The atelier on a launched game: the game's own atelier scene (menu 22), with the day's clocks, and a
// helper that mounts a business day as the map's boutique would, then shows the atelier.
#pragma once

#include <memory>
#include <string>

#include "atelier/atelier.h"
#include "day/day_scenes.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "support/day_fixture.h"

namespace testing_support {

class AtelierFixture : public DayFixture {
 protected:
  atelier::Atelier& a() { return *dynamic_cast<atelier::Atelier*>(g().menuMC[22]); }
  stage::Clip& scene() { return a().clip(); }
  stage::Clip& room() { return a().atelierclip(); }
  // A day mounted (every scene set up), the atelier shown.
  void dayOpen() {
    day::salesMenuMCOpen(g());
    day::salesMenuMCMove(g(), 22);
  }
};

}  // namespace testing_support
