// The map's tutorials at its opening: of 16 (the next area), 17 (the gift box), 18 (the branch, in area 2)
// and 33 (beyond area 9) at most one opens per entry, the first whose conditions hold.
#include <gtest/gtest.h>

#include <vector>

#include "hub/map.h"
#include "support/game_fixture.h"

namespace {

class MapOpenersTest : public testing_support::GameFixture {};

TEST_F(MapOpenersTest, AtMostOneOpensPerEntryInTheirOrder) {
  struct Case {
    const char* what;
    int area;
    std::vector<int> seen;  // tutorials already done
    int dailyBonus;
    int opened;  // 0: none
  };
  const Case cases[] = {
      {"a new player's map, the first day unfinished", 1, {1}, 0, 0},
      {"the first day done", 1, {1, 2}, 0, 16},
      {"area 2 with all three still to see", 2, {1, 2}, 0, 16},
      {"the next area seen", 2, {1, 2, 16}, 0, 17},
      {"the gift box seen, in area 2", 2, {1, 2, 16, 17}, 0, 18},
      {"the gift box seen, in area 3", 3, {1, 2, 16, 17}, 0, 0},
      {"area 9, the earlier three seen", 9, {1, 2, 16, 17, 18}, 0, 33},
      {"area 9 without the first day", 9, {1}, 0, 33},
      {"area 9 under the daily bonus", 9, {1}, 1, 0},
      {"everything seen", 9, {1, 2, 16, 17, 18, 33}, 0, 0},
  };
  hub::MapScreen map(g());
  std::vector<int> opened;
  g().tutoMCOpen = [&opened](game::mainclip& m, int n) {
    opened.push_back(n);
    m.isTutorialModeNum = 1;
  };
  for (const Case& c : cases) {
    opened.clear();
    g().tutorialDataInfoArray.assign(40, 0);
    for (int n : c.seen) g().tutorialDataInfoArray[static_cast<std::size_t>(n - 1)] = 1;
    g().mapAreaNum = c.area;
    g().isDailybonusNum = c.dailyBonus;
    g().isTutorialModeNum = 0;
    g().isIntroMcNum = 0;
    g().isMessageNum = 0;
    map.mapInitSet();
    if (c.opened == 0) {
      EXPECT_TRUE(opened.empty()) << c.what;
    } else {
      EXPECT_EQ(opened, std::vector<int>{c.opened}) << c.what;
    }
    map.mapOutSet();
  }
}

}  // namespace
