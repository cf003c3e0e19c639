#include "visit/visit_customer_rules.h"

#include <array>

namespace visit {

std::vector<int> visitCustomerKinds(int area) {
  if (area < 1 || area > 18) return {};
  std::vector<int> first;
  if (area <= 9) {
    for (int k = 101; k <= 103 + area; ++k) first.push_back(k);
  } else {
    // From area 10 on the four first kinds stay and a window of the later ones moves up.
    constexpr std::array<std::array<int, 2>, 9> later{{
        {111, 113},
        {111, 114},
        {112, 115},
        {112, 116},
        {113, 117},
        {113, 118},
        {113, 119},
        {113, 120},
        {113, 121},
    }};
    for (int k = 101; k <= 104; ++k) first.push_back(k);
    const auto& [from, to] = later[static_cast<std::size_t>(area - 10)];
    for (int k = from; k <= to; ++k) first.push_back(k);
  }
  std::vector<int> kinds = first;
  for (int k : first) kinds.push_back(k + 400);
  kinds.push_back(6);
  return kinds;
}

namespace {

// Where along the store path each position acts, on the floor's own route of each size.
constexpr std::array<int, 19> points1{20,   70,   400,  800,  900,  1050, 1120, 1200, 1290, 1400,
                                      1510, 1600, 1650, 1670, 1710, 1770, 1800, 1810, 1830};
constexpr std::array<int, 19> points2{20,   70,   410,  800,  950,  1100, 1170, 1250, 1300, 1430,
                                      1540, 1640, 1680, 1710, 1780, 1830, 1855, 1870, 1890};
constexpr std::array<int, 20> points3{20,   80,   420,  795,  1030, 1150, 1200, 1260, 1340, 1440,
                                      1510, 1600, 1650, 1690, 1700, 1760, 1820, 1840, 1870, 1890};

using A = VisitorAction;
// Positions 0..18 of sizes 1 and 2 (18 is not used) and of size 3, which pauses at sundry rack 2 first.
// clang-format off
constexpr std::array<VisitorAction, 19> actions12{{
    A{.stop = 1}, A{.stance = 2, .staffPost = 1, .staffPose = 2}, A{.stop = 2},
    A{.stance = 4, .staffPost = 2}, A{.stop = 3, .clearOverlap = true}, A{.stop = 4}, A{.layer = 1},
    A{.stop = 5}, A{.stance = 1}, A{.stop = 6}, A{.staffPost = 5}, A{.stop = 7, .clearOverlap = true},
    A{.stance = 3}, A{.layer = 2}, A{.stop = 8}, A{.stop = 9}, A{.stop = 10, .staffPost = 1, .staffPose = 1},
    A{.stance = 4}, A{},
}};
constexpr std::array<VisitorAction, 19> actions3{{
    A{.stop = 1}, A{.stance = 2, .staffPost = 1, .staffPose = 2}, A{.stop = 2},
    A{.stance = 4, .staffPost = 2}, A{.stop = 3, .clearOverlap = true}, A{.stop = 4}, A{.layer = 1},
    A{.stop = 5}, A{.stance = 1}, A{.stop = 6}, A{.staffPost = 5}, A{.stop = 11},
    A{.stop = 7, .clearOverlap = true}, A{.stance = 3}, A{.layer = 2}, A{.stop = 8}, A{.stop = 9},
    A{.stop = 10, .staffPost = 1, .staffPose = 1}, A{.stance = 4},
}};
// clang-format on

}  // namespace

std::span<const int> visitorActionNumArray(int size) {
  if (size == 1) return points1;
  if (size == 2) return points2;
  if (size == 3) return points3;
  return {};
}

VisitorAction visitorAction(int size, int position) {
  if (size < 1 || size > 3 || position < 0 || position >= 19) return {};
  return (size == 3 ? actions3 : actions12)[static_cast<std::size_t>(position)];
}

}  // namespace visit
