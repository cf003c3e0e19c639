#include "game/short_figure.h"

#include <fmt/format.h>

#include <array>

namespace game {

namespace {

// Up to this, a figure is written whole.
constexpr std::int64_t wholeMost = 9'999'999;

struct Unit {
  std::int64_t size;
  std::string_view name;
};

// From the largest down; the first no larger than the figure is its unit.
constexpr std::array<Unit, 3> englishUnits{
    {{1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}}};
constexpr std::array<Unit, 3> koreanUnits{{{1'000'000'000'000, "조"}, {100'000'000, "억"}, {10'000, "만"}}};

}  // namespace

std::string shortFigure(std::int64_t value, std::string_view language) {
  if (value >= -wholeMost && value <= wholeMost) return std::to_string(value);
  const std::string_view sign = value < 0 ? "-" : "";
  // The least 64-bit value has no positive twin; one beyond it is as short.
  const std::uint64_t size =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const auto& units = language == "ko" ? koreanUnits : englishUnits;
  for (const Unit& unit : units) {
    const auto whole = static_cast<std::uint64_t>(unit.size);
    if (size < whole) continue;
    const std::uint64_t tenths = size / (whole / 10);
    if (tenths % 10 == 0) return fmt::format("{}{}{}", sign, tenths / 10, unit.name);
    return fmt::format("{}{}.{}{}", sign, tenths / 10, tenths % 10, unit.name);
  }
  return std::to_string(value);
}

}  // namespace game
