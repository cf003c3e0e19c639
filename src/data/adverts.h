// The three lengths of an advert for the boutique: how long each runs and what it costs.
#pragma once

#include <optional>

#include "data/types.h"

namespace data {

inline constexpr int advertLengthCount = 3;

struct AdvertRow {
  int hours = 0;      // running time
  Gold brooches = 0;  // the price, shown and charged
};

// Length 1..3; none for any other.
std::optional<AdvertRow> advertRow(int length);

}  // namespace data
