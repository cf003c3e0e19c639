// A total written short enough for a narrow box, such as the top bar's: whole up to 9,999,999, and beyond
// that in the language's large units, cut (never rounded up, so it never shows more than is held) to one
// decimal: "12.3M", "999.9T" in English, "1234만", "999.9조" in Korean.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

std::string shortFigure(std::int64_t value, std::string_view language);

}  // namespace game
