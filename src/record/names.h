// What the game and the server alike take of a boutique name: the name without the blanks around it.
#pragma once

#include <string_view>

namespace record {

// `name` without the Unicode blanks (White_Space: spaces of every width, line and paragraph separators)
// at either end; `name` is well-formed UTF-8 (what is not is kept as it is).
std::string_view trimmedName(std::string_view name);

}  // namespace record
