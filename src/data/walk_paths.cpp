/*
 * Expands short tables of straight segments into one point per path index, and sorts out which
 * action points each store size has. Both results are built on the first request and kept in
 * function statics, so the public functions hand out spans into them without copying. Store sizes
 * run from 1 to 3 outside and from 0 to 2 in the arrays, and isStoreSize guards each conversion.
 * The conditions of action points are only passed on, not tested here.
 */
#include "data/walk_paths.h"

#include <array>
#include <cmath>
#include <vector>

namespace data {

namespace {

// A straight stretch of a path: from index `first` to `last`, starting beside the waypoint (x, y)
// by (ox, oy) and moving (dx, dy) pixels an index. Every position is the nearest whole pixel.
struct Segment {
  // Both ends are included. Segments have to follow each other from 0 without a gap or overlap,
  // because trace appends points and a point's place in the vector is its index.
  int first, last;
  int x, y;
  double ox, dx, oy, dy;
};
// A position whose x is not the one its segment gives.
struct IrregularX {
  // The x is given before any street shift; y stays as the segment gives it.
  int index, x;
};

// Index 10 gives x = 261 - 0.093 + 27.3292 = 288.24 and y = 114 + 0.252 + 13.6515 = 127.90, so the
// point is (288, 128).
constexpr Segment streetSegments[] = {
    {0, 496, 261, 114, -0.093, 2.73292, +0.252, 1.36515},  // down-right
};
// At index 110 the segment gives 561.53, which would round to 562, hence the entry with 561.
constexpr IrregularX streetIrregular[] = {{110, 561}, {316, 1124}, {331, 1165}};
// The larger stores' streets are the first one moved.
constexpr PathPoint streetShift[] = {{0, 0}, {-34, 32}, {-82, 54}};

constexpr Segment storeSegments1[] = {
    {0, 331, 1038, 492, -0.24, 0.33468, +0.496, -0.176},         // up-right
    {332, 470, 1149, 434, +0.37, 0.0864, +0.44, -0.368},         // up-right, steep
    {471, 799, 1161, 383, -0.011, 0.3293, -0.017, -0.186},       // up-right
    {800, 1273, 1269, 322, +0.484, -0.33726, -0.21, -0.171019},  // up-left
    {1274, 1496, 1110, 241, -0.29, -0.332, -0.37, 0.1827},       // down-left
    {1497, 1643, 1036, 281, +0.45, -0.994, 0, 0.549},            // down-left
    {1644, 1795, 891, 362, -0.085, 1.01, -0.31, 0.5256},         // down-right
    {1796, 1997, 1043, 442, -0.42, -1.0182, -0.35, 0.503},       // down-left
    {1998, 2147, 837, 543, -0.1, -2.715, +0.348, 1.343},         // down-left, to the exit
};
constexpr Segment storeSegments2[] = {
    {0, 282, 1039, 542, -0.195, 0.393, +0.47, -0.2066},
    {283, 414, 1150, 484, +0.39, 0.1058, +0.28, -0.431},
    {415, 792, 1164, 427, -0.11, 0.3905, +0.01, -0.21115},
    {793, 1180, 1312, 347, -0.44, -0.39276, +0.178, -0.207},
    {1181, 1306, 1159, 267, -0.19, -0.393, -0.149, -0.207},
    {1307, 1496, 1109, 241, +0.3, -0.3915, -0.415, 0.209},
    {1497, 1674, 1035, 280, -0.11, -1.1523, -0.138, 0.615},
    {1675, 1847, 832, 389, -0.44, 1.1546, +0.345, 0.61},
    {1848, 1997, 1031, 495, -0.34, -1.1697, -0.1, 0.5814},
    {1998, 2147, 854, 582, -0.48, -2.8445, +0.078, 1.085},
};
constexpr Segment storeSegments3[] = {
    {0, 242, 1039, 592, -0.098, 0.4582, +0.432, -0.241},
    {243, 355, 1150, 534, +0.47, 0.123, +0.04, -0.504},
    {356, 784, 1164, 477, +0.0434, 0.45885, -0.09, -0.23984},
    {785, 1333, 1361, 374, -0.04, -0.45749, -0.006, -0.24258},
    {1334, 1497, 1110, 241, -0.2, -0.4581, -0.47, 0.2412},
    {1498, 1682, 1035, 280, -0.325, -1.3288, +0.15, 0.7},
    {1683, 1872, 790, 410, +0.318, 1.3416, -0.362, 0.6751},
    {1873, 1997, 1044, 538, -0.06, -1.345, +0.022, 0.668},
    {1998, 2147, 876, 622, -0.17, -2.9745, -0.477, 0.822},
};
constexpr IrregularX storeIrregular1[] = {{1504, 1030}};
constexpr IrregularX storeIrregular2[] = {{2147, 433}};  // the last position repeats the x before it
constexpr IrregularX storeIrregular3[] = {{165, 1114}};

// The shift is added after rounding, so a moved street is an exact whole-pixel copy of the first.
// Shifting before rounding would be the same only for whole numbers well away from a half.
std::vector<PathPoint> trace(std::span<const Segment> segments, std::span<const IrregularX> irregular,
                             PathPoint shift) {
  std::vector<PathPoint> path;
  for (const Segment& s : segments)
    for (int k = s.first; k <= s.last; ++k)
      path.push_back({static_cast<int>(std::lround(s.x + s.ox + s.dx * (k - s.first))) + shift.x,
                      static_cast<int>(std::lround(s.y + s.oy + s.dy * (k - s.first))) + shift.y});
  // This runs last because it overwrites points that must already exist; the index isn't checked.
  // For the second street, index 110 becomes 561 - 34 = 527.
  for (const IrregularX& i : irregular) path[i.index].x = i.x + shift.x;
  return path;
}

struct Paths {
  std::array<std::vector<PathPoint>, 3> street, store;
};

// The vectors must stay unchanged once built, since callers hold spans into them.
const Paths& paths() {
  static const Paths p = [] {
    Paths p;
    for (int size = 0; size < 3; ++size)
      p.street[size] = trace(streetSegments, streetIrregular, streetShift[size]);
    // Each shop path has segments of its own, so the shift is zero, unlike the streets.
    p.store[0] = trace(storeSegments1, storeIrregular1, {});
    p.store[1] = trace(storeSegments2, storeIrregular2, {});
    p.store[2] = trace(storeSegments3, storeIrregular3, {});
    return p;
  }();
  return p;
}

// The points by meaning, with their index in each store size (0: the size has no such point).
struct PointRow {
  PointMeaning meaning;
  std::array<int, 3> index;
  PointCondition when;
  PointAction action;
  int code;
  int reactingStaffKind;
};
using enum PointMeaning;
using enum PointCondition;
using enum PointAction;
// Row order becomes list order, and in each column the indexes rise from row to row, apart from
// the 0 entries. Keep both when adding a point, so that the lists stay in walking order.
constexpr PointRow pointRows[] = {
    {EntranceEffect, {20, 20, 20}, Always, Stop, 1, 0},
    {TurnToBack, {70, 70, 80}, Always, Stance, 2, 1},
    {ClothMannequin, {400, 410, 420}, Always, Stop, 2, 0},
    {SundryMannequin, {530, 540, 550}, Always, Stop, 21, 0},
    {ToLowerHolder, {770, 770, 765}, Always, Layer, 1, 0},
    {TurnMirrored, {800, 800, 795}, Always, Stance, 4, 2},
    {ClothRack1, {900, 950, 1030}, ClothRack1Stocked, Stop, 3, 0},
    {ClothRack2, {1050, 1100, 1150}, ClothRack2Stocked, Stop, 4, 0},
    {ClothRack3, {1200, 1250, 1260}, ClothRack3ShownAndStocked, Stop, 5, 0},
    {TurnToFront, {1290, 1300, 1340}, Always, Stance, 1, 0},
    {SundryRack1, {1400, 1430, 1440}, SundryRack1Stocked, Stop, 6, 0},
    {ManagerReaction, {1510, 1540, 1510}, ManagerWorks, StaffReaction, 0, 5},
    {SundryRack2, {0, 0, 1600}, SundryRack2ShownAndStocked, Stop, 11, 0},
    {FittingRoom, {1600, 1640, 1650}, Always, Stop, 7, 0},
    {TurnUnmirrored, {1650, 1680, 1690}, Always, Stance, 3, 0},
    {ToUpperHolder, {1670, 1710, 1700}, Always, Layer, 2, 0},
    {PackingStand, {1710, 1780, 1760}, PackingStaffWorks, Stop, 8, 0},
    {Counter, {1770, 1830, 1820}, Always, Stop, 9, 0},
    {Leaving, {1800, 1855, 1840}, Always, Stop, 10, 1},
    {TurnMirroredAtExit, {1810, 1870, 1870}, Always, Stance, 4, 0},
};

// An index of 0 drops the row for that size: SundryRack2 has {0, 0, 1600}, so sizes 1 and 2 get 19
// points and size 3 gets all 20. A real point therefore can't sit at index 0.
const std::array<std::vector<ActionPoint>, 3>& pointLists() {
  static const auto lists = [] {
    std::array<std::vector<ActionPoint>, 3> lists;
    for (int size = 0; size < 3; ++size)
      for (const PointRow& r : pointRows)
        if (r.index[size] > 0)
          lists[size].push_back({r.index[size], r.meaning, r.when, r.action, r.code, r.reactingStaffKind});
    return lists;
  }();
  return lists;
}

bool isStoreSize(int size) {
  return size >= 1 && size <= 3;
}

}  // namespace

// The span stays valid for the rest of the program's normal run. Any path value other than Street
// gives the shop path.
std::span<const PathPoint> customerMovePath(WalkPath path, int storeSize) {
  if (!isStoreSize(storeSize)) return {};
  const Paths& p = paths();
  return path == WalkPath::Street ? p.street[storeSize - 1] : p.store[storeSize - 1];
}

// The index grows with the size because the larger streets are shifted. For size 1, index 280 is
// the point (1026, 496), close to the shop path's start at (1038, 492).
int streetEntryCheckIndex(int storeSize) {
  constexpr int indexes[] = {280, 297, 314};
  return isStoreSize(storeSize) ? indexes[storeSize - 1] : 0;
}

std::span<const ActionPoint> actionPoints(int storeSize) {
  if (!isStoreSize(storeSize)) return {};
  return pointLists()[storeSize - 1];
}

}  // namespace data
