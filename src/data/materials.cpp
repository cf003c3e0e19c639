#include "data/materials.h"

#include <array>
#include <charconv>

#include "data/limits.h"

namespace data {

std::optional<MaterialRow> materialRow(int kind) {
  // fabric, linen, chiffon, wool, silk, leather, petal, thread, button, safety pin, bead, dye,
  // gold powder, diamond
  constexpr std::array<Gold, currentMaterialKindNum> prices = {3, 4, 4, 5, 7, 10, 20, 1, 2, 2, 3, 4, 15, 20};
  if (kind < 1 || kind > currentMaterialKindNum) return std::nullopt;
  return MaterialRow{"m" + std::to_string(kind), wordKey("material", {kind}, "name"), prices[kind - 1]};
}

std::optional<int> materialKindOf(std::string_view code) {
  if (code.size() < 2 || code.front() != 'm' || code[1] == '0') return std::nullopt;
  int kind = 0;
  const auto* end = code.data() + code.size();
  const auto [p, ec] = std::from_chars(code.data() + 1, end, kind);
  if (ec != std::errc{} || p != end || kind < 1 || kind > currentMaterialKindNum) return std::nullopt;
  return kind;
}

}  // namespace data
