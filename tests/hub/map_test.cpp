// The map's page slide: each frame covers 0.45 of what is left and lands once within 2 px.
#include "hub/map.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell.h"
#include "support/game_fixture.h"

namespace {

TEST(MapSlide, APageTakesElevenFramesAndTheRestingPageOne) {
  struct Row {
    double from, target;
    int frames;
  };
  const Row rows[] = {{0, -800, 11}, {-800, 0, 11}, {0, 0, 1}, {-800, -800, 1}, {-3, 0, 1}, {-400, -800, 9}};
  for (const Row& r : rows) {
    double x = r.from;
    int frames = 0;
    do {
      x = hub::stagemapStep(x, r.target, 0.45);
      ++frames;
    } while (x != r.target && frames < 100);
    EXPECT_EQ(frames, r.frames) << r.from << " to " << r.target;
  }
}

}  // namespace

// A menu button pressed and the map left another way before it has slid (the top bar's plus buttons leave
// the map first): its menu never opens later, and the map's buttons answer again on its return.
class MapMenuSlideTest : public testing_support::GameFixture {};

TEST_F(MapMenuSlideTest, AButtonStillSlidingWhenTheMapIsLeftOpensNothingLater) {
  hub::MapScreen map(g());
  g().menuMC[1] = &map;
  g().mapStoreMenuNum = 1;
  game::menuProc(g(), 1);
  steps(1);
  map.mcMenuclipProc(10);
  ASSERT_TRUE(map.menuSliding());
  steps(3);
  map.leave(g());
  game::menuProc(g(), 5);
  steps(20);
  EXPECT_EQ(g().gameMenuNum, 5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "open 10"), 0);
  EXPECT_EQ(map.clip().child("mc_menuclip10").currentFrame(), 1);
  game::menuProc(g(), 1);
  steps(30);
  map.mcMenuclipProc(10);
  steps(12);
  EXPECT_EQ(g().gameMenuNum, 10);
  g().menuMC[1] = nullptr;
}
