/*
 * Indexes a fixed table by length minus one, after a range check that answers nullopt.
 */
#include "data/adverts.h"

#include <array>

namespace data {

std::optional<AdvertRow> advertRow(int length) {
  constexpr std::array<AdvertRow, advertLengthCount> rows = {{{24, 2}, {72, 5}, {168, 10}}};
  if (length < 1 || length > advertLengthCount) return std::nullopt;
  return rows[length - 1];
}

}  // namespace data
