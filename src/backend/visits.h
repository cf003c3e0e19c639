// The limits of visits to other boutiques, and the numbers of the neighbours' boutiques (neighbours.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace backend {

inline constexpr std::int64_t pickupsPerDay = 30;      // a visitor's pick-ups in a server day
inline constexpr std::int64_t pickupsPerBoutique = 3;  // of them at one boutique
inline constexpr std::int64_t visitorsKept = 99;       // visitors counted towards the owner's next gift

// The visitors the last load told the owner of, kept beside the record but never loaded: the gift that
// follows hands out exactly that many boxes.
inline constexpr std::string_view visitorsShownKey = "visitUserNumShown";

inline constexpr std::int64_t firstNeighbour = 1'000'000'001;
inline constexpr int neighbourCount = 12;

}  // namespace backend
