// The map's page slide: each frame covers 0.45 of what is left and lands once within 2 px.
#include "hub/map.h"

#include <gtest/gtest.h>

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
