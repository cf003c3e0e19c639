// The limits of visits to other boutiques, and the numbers of the neighbours' boutiques (neighbours.h).
#pragma once

#include <cstdint>

namespace backend {

inline constexpr std::int64_t pickupsPerDay = 30;      // a visitor's pick-ups in a server day
inline constexpr std::int64_t pickupsPerBoutique = 3;  // of them at one boutique
inline constexpr std::int64_t visitorsKept = 99;       // visitors counted towards the owner's next gift

inline constexpr std::int64_t firstNeighbour = 1'000'000'001;
inline constexpr int neighbourCount = 12;

}  // namespace backend
