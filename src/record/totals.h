// The one bound on what the record counts: every balance, experience, counter and best day stays within
// 0 ... maxTotal, and every amount that moves one of them is at most that much. The server stores nothing
// past it and reads every stored number back into it; the game's wallet keeps to it as well.
//
// 10^15 - 1 is far above any real total (ten million gold a day would take 270,000 years to reach it), it
// has fewer digits than any reader of the record accepts, a JSON reader that keeps numbers as doubles holds
// it exactly (it is below 2^53), and two of them added never come near the end of 64 bits.
#pragma once

#include <algorithm>
#include <cstdint>

namespace record {

inline constexpr std::int64_t maxTotal = 999'999'999'999'999;
inline constexpr int maxTotalDigits = 15;

// The values a number of the record may take, both ends included.
struct Range {
  std::int64_t low = 0;
  std::int64_t high = maxTotal;

  constexpr bool holds(std::int64_t value) const { return value >= low && value <= high; }
  constexpr std::int64_t clamp(std::int64_t value) const { return std::clamp(value, low, high); }
};

// Counts, amounts and totals: 0 or more within the bound.
inline constexpr Range counted{};
// A signed amount or a balance on its way to the server's answer: within the bound either side of 0.
inline constexpr Range signedTotal{-maxTotal, maxTotal};

// `total` + `amount`, kept within `range` however large either is.
constexpr std::int64_t addWithin(std::int64_t total, std::int64_t amount, Range range = signedTotal) {
  // Both are first brought within twice the bound, so that their sum cannot leave 64 bits.
  constexpr std::int64_t wide = 2 * maxTotal;
  return range.clamp(std::clamp(total, -wide, wide) + std::clamp(amount, -wide, wide));
}

}  // namespace record
