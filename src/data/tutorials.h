// The tutorials' pages and the tips' gift: how many pages each tutorial has, the word keys of a page, and
// the seventeen gift rows of the gift that a tip turns into now and then.
#pragma once

#include <string>

#include "data/types.h"

namespace data {

inline constexpr int tutorialFirst = 2, tutorialLast = 34;  // the numbered tutorials with pages
inline constexpr int tutorialTip = 99;                      // a tip after a day
inline constexpr int tutorialFlagCount = 40;                // done flags kept, tutorial n at n - 1
inline constexpr int tipCount = 44, tipPageCount = 3;
inline constexpr int tipGiftOdds = 40;  // one tip in 40 turns into a gift
inline constexpr int tipGiftFirstRow = 3, tipGiftRowCount = 17;
inline constexpr int tipGiftLineCount = 2;  // the gift's two lines: pick one, thank you

// Pages of tutorial n (2..34); 0 for another number.
int tutorialPageCount(int n);
// Word keys: page p (from 0) of tutorial n, of tip k, the gift's line p, the name of gift row r.
std::string tutorialPageKey(int n, int page);
std::string tipPageKey(int tip, int page);
std::string tipGiftLineKey(int line);
std::string tipGiftNameKey(int row);

// What gift row r (1..17) pays; rows 1 and 2 are never offered.
Grant tipGiftRow(int row);

}  // namespace data
