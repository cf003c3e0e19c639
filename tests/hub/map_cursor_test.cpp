// The marker over the boutique's area names it without hiding the name of any other area.
#include <gtest/gtest.h>

#include <string>

#include "data/limits.h"
#include "game/mainclip.h"
#include "hub/map.h"
#include "support/game_fixture.h"

namespace {

class MapCursorTest : public testing_support::GameFixture {};

TEST_F(MapCursorTest, TheBoutiquesNameTagLeavesEveryOtherAreasNameInSight) {
  for (int current = 1; current <= data::currentAreaMaxNum; ++current) {
    SCOPED_TRACE(current);
    hub::MapScreen map(g());
    g().isTutorialModeNum = 1;  // no tutorial in the way
    g().mapAreaNum = current;
    g().mc_menuloadclip->addChild(map.clipPtr());
    map.mapInitSet();
    steps(30);
    const stage::Rect tag = map.clip().at("mc_areacursor.mc_name").stageBounds();
    for (int n = 1; n <= data::currentAreaMaxNum; ++n) {
      if (n == current) continue;
      const stage::Clip& area = map.clip().at("mc_mapclip.mc_area" + std::to_string(n));
      // An area's name is the band of 22 at the foot of its mark.
      const stage::Rect mark = area.stageBounds();
      const double scale = mark.h / area.contentBounds().h;
      const stage::Rect name{mark.x, mark.y + mark.h - 22 * scale, mark.w, 22 * scale};
      EXPECT_FALSE(tag.overlaps(name)) << "the tag covers the name of area " << n;
    }
    map.clip().removeFromParent();
  }
}

}  // namespace
