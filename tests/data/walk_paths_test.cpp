/*
 * Checks the pixel paths that customers walk in the street and in the store, and the action points
 * laid along the store path, for store sizes 1 to 3. A path is a run of positions indexed by step,
 * and an action point refers to it by index, so path lengths, corners and point indexes have to
 * change together. The tests go from whole-path properties to single positions, then to how the
 * street paths of the sizes relate, and last to the order and spacing of the action points.
 */
#include "data/walk_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using data::PathPoint;
using data::PointMeaning;
using data::WalkPath;

auto street(int size) {
  return data::customerMovePath(WalkPath::Street, size);
}
auto store(int size) {
  return data::customerMovePath(WalkPath::Store, size);
}

TEST(WalkPaths, EveryPathHasItsLengthAndStaysInItsRange) {
  struct Row {
    WalkPath path;
    int size, minX, maxX, minY, maxY;
  };
  // Smallest and largest x and y of each path. The street rows move as a block: from size 1 to
  // size 2 both x bounds drop by 34 (261 to 227, 1616 to 1582) and both y bounds grow by 32.
  const Row rows[] = {
      {WalkPath::Street, 1, 261, 1616, 114, 791}, {WalkPath::Street, 2, 227, 1582, 146, 823},
      {WalkPath::Street, 3, 179, 1534, 168, 845}, {WalkPath::Store, 1, 432, 1269, 241, 743},
      {WalkPath::Store, 2, 433, 1312, 241, 744},  {WalkPath::Store, 3, 433, 1361, 241, 744},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(r.path) << "_" << r.size);
    const auto p = data::customerMovePath(r.path, r.size);
    EXPECT_EQ(p.size(), static_cast<std::size_t>(r.path == WalkPath::Street ? 497 : 2148));
    // Compares by x alone but returns whole points, so the coordinate is read from the result
    // again below.
    const auto [minX, maxX] = std::ranges::minmax(p, {}, &PathPoint::x);
    const auto [minY, maxY] = std::ranges::minmax(p, {}, &PathPoint::y);
    EXPECT_EQ(minX.x, r.minX);
    EXPECT_EQ(maxX.x, r.maxX);
    EXPECT_EQ(minY.y, r.minY);
    EXPECT_EQ(maxY.y, r.maxY);
    // The segments join up: no step jumps more than the exit leg's three pixels and a rounding.
    for (std::size_t k = 1; k < p.size(); ++k)
      EXPECT_LE(std::abs(p[k].x - p[k - 1].x) + std::abs(p[k].y - p[k - 1].y), 5) << k;
  }
  // A size outside 1 to 3 gives an empty path, so callers must check before indexing.
  EXPECT_TRUE(street(0).empty());
  EXPECT_TRUE(store(4).empty());
}

TEST(WalkPaths, StatedPositions) {
  struct Row {
    WalkPath path;
    int size, index;
    PathPoint at;
  };
  // Index 0 is where a path starts, and 2147 is the last index of a store path, whose length is
  // 2148.
  const Row rows[] = {
      {WalkPath::Street, 1, 0, {261, 114}},    {WalkPath::Street, 1, 2, {266, 117}},
      {WalkPath::Street, 1, 279, {1023, 495}}, {WalkPath::Street, 2, 296, {1036, 550}},
      {WalkPath::Street, 3, 313, {1034, 596}}, {WalkPath::Store, 1, 0, {1038, 492}},
      {WalkPath::Store, 2, 0, {1039, 542}},    {WalkPath::Store, 3, 0, {1039, 592}},
      {WalkPath::Store, 2, 2146, {433, 743}},  {WalkPath::Store, 2, 2147, {433, 744}},
      {WalkPath::Store, 1, 1274, {1110, 241}}, {WalkPath::Store, 3, 1334, {1110, 241}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(data::customerMovePath(r.path, r.size)[r.index], r.at)
        << static_cast<int>(r.path) << "_" << r.size << " at " << r.index;
  // Irregular positions, one pixel off the line, kept by the moved streets.
  const std::pair<int, int> streetX[] = {{110, 561}, {316, 1124}, {331, 1165}};
  for (const auto& [k, x] : streetX) EXPECT_EQ(street(1)[k].x, x);
  // The odd pixel moves with the street: 561 - 34 = 527 for size 2, and 561 - 82 = 479 for size 3.
  EXPECT_EQ(street(2)[110].x, 527);
  EXPECT_EQ(street(3)[110].x, 479);
  EXPECT_EQ(store(1)[1504].x, 1030);
  EXPECT_EQ(store(3)[165].x, 1114);
  EXPECT_EQ(store(3)[166].x, 1115);
}

TEST(WalkPaths, LargerStoresWalkTheFirstStreetMoved) {
  // Offsets from the size 1 street, with size 2 at index 0; hence the size - 2 below.
  const PathPoint shifts[] = {{-34, 32}, {-82, 54}};
  for (int size = 2; size <= 3; ++size)
    for (std::size_t k = 0; k < street(1).size(); ++k) {
      EXPECT_EQ(street(size)[k].x, street(1)[k].x + shifts[size - 2].x);
      EXPECT_EQ(street(size)[k].y, street(1)[k].y + shifts[size - 2].y);
    }
  // One past the street positions 279 and 313 stated above for sizes 1 and 3. An unknown size
  // gives 0.
  EXPECT_EQ(data::streetEntryCheckIndex(1), 280);
  EXPECT_EQ(data::streetEntryCheckIndex(3), 314);
  EXPECT_EQ(data::streetEntryCheckIndex(0), 0);
}

TEST(WalkPaths, ActionPointsInPathOrder) {
  for (int size = 1; size <= 3; ++size) {
    const auto points = data::actionPoints(size);
    // An assertion, because front(), back() and the fixed index 12 further down need lists of this
    // length.
    ASSERT_EQ(points.size(), size == 3 ? 20u : 19u);
    EXPECT_TRUE(std::ranges::is_sorted(points, std::less<>(), &data::ActionPoint::index));
    EXPECT_EQ(points.front().meaning, PointMeaning::EntranceEffect);
    EXPECT_EQ(points.back().meaning, PointMeaning::TurnMirroredAtExit);
  }
  // Size 3 has the second sundry rack at position 12; every later meaning sits one on.
  const auto one = data::actionPoints(1), three = data::actionPoints(3);
  EXPECT_EQ(three[12].meaning, PointMeaning::SundryRack2);
  EXPECT_EQ(three[12].index, 1600);
  // Skips the extra rack in the longer list: position 11 is compared with 11, but 12 with 13.
  for (std::size_t p = 0; p < one.size(); ++p)
    EXPECT_EQ(one[p].meaning, three[p < 12 ? p : p + 1].meaning) << p;
  EXPECT_TRUE(data::actionPoints(0).empty());
}

TEST(WalkPaths, ClosePointsAreCaughtOnOneStep) {
  // Two points closer than a catch window (19 indexes) act on the same step.
  struct Row {
    int size;
    PointMeaning first, second;
    int firstIndex, secondIndex;
  };
  const Row rows[] = {{1, PointMeaning::Leaving, PointMeaning::TurnMirroredAtExit, 1800, 1810},
                      {2, PointMeaning::Leaving, PointMeaning::TurnMirroredAtExit, 1855, 1870},
                      {3, PointMeaning::TurnUnmirrored, PointMeaning::ToUpperHolder, 1690, 1700}};
  for (const Row& r : rows) {
    const auto points = data::actionPoints(r.size);
    // Finds the point with a given meaning and reads its index unchecked, so each meaning in the
    // rows must occur in that size's list.
    const auto at = [&](PointMeaning m) {
      return std::ranges::find(points, m, &data::ActionPoint::meaning)->index;
    };
    EXPECT_EQ(at(r.first), r.firstIndex);
    EXPECT_EQ(at(r.second), r.secondIndex);
    // Two indexes at most 18 apart fit in one window of 19. The widest pair here is 1855 and 1870,
    // which are 15 apart.
    EXPECT_LE(r.secondIndex - r.firstIndex, 2 * 9);
  }
}

TEST(WalkPaths, StancePointsLieNearTheCornersTheyTurnAt) {
  // The first index of each new heading, by store size.
  struct Row {
    PointMeaning turn;
    int corner[3];
  };
  const Row rows[] = {{PointMeaning::TurnMirrored, {800, 793, 785}},
                      {PointMeaning::TurnToFront, {1274, 1307, 1334}},
                      {PointMeaning::TurnUnmirrored, {1644, 1675, 1683}},
                      {PointMeaning::TurnMirroredAtExit, {1796, 1848, 1873}}};
  for (const Row& r : rows)
    for (int size = 1; size <= 3; ++size) {
      const auto points = data::actionPoints(size);
      const auto& p = *std::ranges::find(points, r.turn, &data::ActionPoint::meaning);
      EXPECT_EQ(p.action, data::PointAction::Stance);
      // A turn may lie before or after its corner, by 22 indexes at most. Size 2 uses all of that
      // at the exit: its point is at 1870 and the corner at 1848.
      EXPECT_LE(std::abs(p.index - r.corner[size - 1]), 22) << size;
    }
}

}  // namespace
