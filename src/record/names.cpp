/*
 * Cuts the Unicode blanks off both ends of a UTF-8 name. trimmedName measures one whole character
 * at a time with firstLength or lastLength, decodes it and stops at the first that is no blank.
 * The result is a view into the caller's bytes, which must outlive it.
 */
#include "record/names.h"

#include <algorithm>

namespace record {

namespace {

// Unicode's White_Space characters, which have not changed since Unicode 6.3.
constexpr char32_t blanks[] = {0x09,   0x0a,   0x0b,   0x0c,   0x0d,   0x20,   0x85,   0xa0,   0x1680,
                               0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                               0x2009, 0x200a, 0x2028, 0x2029, 0x202f, 0x205f, 0x3000};

bool isBlank(char32_t c) {
  return std::find(std::begin(blanks), std::end(blanks), c) != std::end(blanks);
}

bool isContinuation(unsigned char byte) {
  return (byte & 0xc0) == 0x80;
}

// The one character that `text` encodes, or U+FFFFFFFF when it is no character.
char32_t decode(std::string_view text) {
  // `text` must not be empty here; trimmedName sees to that by looping only while bytes are left.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (text.size() == 1) return lead < 0x80 ? lead : 0xffffffff;
  const int lengthByLead = (lead & 0xe0) == 0xc0   ? 2
                           : (lead & 0xf0) == 0xe0 ? 3
                           : (lead & 0xf8) == 0xf0 ? 4
                                                   : 0;
  if (lengthByLead != static_cast<int>(text.size())) return 0xffffffff;
  // The shift leaves just the lead byte's payload bits: 0x1f for two bytes, 0x0f for three, 0x07
  // for four. So e3 80 80 gives 3, then 0xc0, then 0x3000, a blank.
  char32_t c = lead & (0x7f >> text.size());
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!isContinuation(static_cast<unsigned char>(text[i]))) return 0xffffffff;
    c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
  }
  return c;
}

// The length of the character that starts `text`.
std::size_t firstLength(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && length < 4 && isContinuation(static_cast<unsigned char>(text[length])))
    ++length;
  return length;
}

// The length of the character that ends `text`.
std::size_t lastLength(std::string_view text) {
  // Walks back over continuation bytes to the lead byte: for c3 a9 it passes a9, stops at c3 and
  // gives 2.
  std::size_t length = 1;
  while (length < text.size() && length < 4 &&
         isContinuation(static_cast<unsigned char>(text[text.size() - length])))
    ++length;
  return length;
}

}  // namespace

std::string_view trimmedName(std::string_view name) {
  while (!name.empty()) {
    const std::size_t length = firstLength(name);
    if (!isBlank(decode(name.substr(0, length)))) break;
    name.remove_prefix(length);
  }
  while (!name.empty()) {
    const std::size_t length = lastLength(name);
    if (!isBlank(decode(name.substr(name.size() - length)))) break;
    name.remove_suffix(length);
  }
  return name;
}

}  // namespace record
