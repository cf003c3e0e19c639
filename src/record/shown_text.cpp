/*
 * Walks the text once, code point by code point: a malformed or direction-turning one refuses the
 * whole text, and otherwise a single drawing character is enough.
 */
#include "record/shown_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace record {

namespace {

constexpr char32_t fillers[] = {0x115f, 0x1160, 0x2800, 0x3164, 0xffa0};

bool drawsNothing(UChar32 c) {
  return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_isUWhiteSpace(c) ||
         isFiller(static_cast<char32_t>(c));
}

bool turnsDirection(UChar32 c) {
  return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

bool isFiller(char32_t c) {
  return std::find(std::begin(fillers), std::end(fillers), c) != std::end(fillers);
}

bool showsText(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  bool shows = false;
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    // U8_NEXT gives a negative value for ill-formed bytes, so this test must precede the property
    // lookups in drawsNothing.
    if (c < 0 || turnsDirection(c)) return false;
    shows = shows || !drawsNothing(c);
  }
  // Empty text never enters the loop and gives false.
  return shows;
}

}  // namespace record
