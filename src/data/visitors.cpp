#include "data/visitors.h"

#include <algorithm>

#include "data/limits.h"
#include "data/types.h"

namespace data {

namespace {

// The first eleven entries: the two special thank-you customers, the other specials, then the
// first two figures of each line. From entry 12 the pairs of each area follow.
constexpr int firstKinds[] = {4, 5, 1, 2, 3, 101, 102, 103, 501, 502, 503};
constexpr int areaPairsFrom = 12;

}  // namespace

std::optional<VisitorRow> visitorRow(int entry) {
  if (entry < 1 || entry > visitorCount) return std::nullopt;
  int kind = 0;
  if (entry < areaPairsFrom) {
    kind = firstKinds[entry - 1];
  } else {
    const int area = (entry - areaPairsFrom) / 2;  // from 0
    kind = ((entry - areaPairsFrom) % 2 == 0 ? 104 : 504) + area;
  }
  return VisitorRow{kind, wordKey("visitor", {entry}, "name"), wordKey("visitor", {entry}, "exp"),
                    wordKey("visitor", {entry}, "wish")};
}

int visitorOpenCount(int mapAreaNum) {
  return areaPairsFrom - 1 + 2 * std::clamp(mapAreaNum, 1, currentAreaMaxNum);
}

}  // namespace data
