// The 14 materials that recipes use: code, name and the gold price of one unit.
#pragma once

#include <optional>
#include <string>

#include "data/types.h"

namespace data {

struct MaterialRow {
  std::string code;     // "m<k>", also the frame label of the material's picture
  std::string nameKey;  // "material.<k>.name"
  Gold unitPrice = 0;
};

// Kind 1..14; none for any other.
std::optional<MaterialRow> materialRow(int kind);
// The kind of a material code ("m7" is 7), or none for a text that is no material code.
std::optional<int> materialKindOf(std::string_view code);

}  // namespace data
