// The limits of visits to other boutiques.
#pragma once

#include <cstdint>

namespace backend {

inline constexpr std::int64_t pickupsPerDay = 30;      // a visitor's pick-ups in a server day
inline constexpr std::int64_t pickupsPerBoutique = 3;  // of them at one boutique
inline constexpr std::int64_t visitorsKept = 99;       // visitors counted towards the owner's next gift

}  // namespace backend
