// Whether a text from a player shows as a line of its own on every screen: the rule that boutique names
// and adverts keep, which the game asks before it sends one and the server again before it stores it.
#pragma once

#include <string_view>

namespace record {

// Well-formed UTF-8 with something left once the characters that draw nothing (default-ignorable
// characters, blanks, the Hangul fillers and the blank braille pattern) are dropped, and no direction
// override or isolate, which would turn the rest of the line around.
bool showsText(std::string_view text);

// The characters that draw nothing though they are no blank and not all default-ignorable, so that a text
// of them reads as blank: the Hangul fillers and the blank braille pattern.
bool isFiller(char32_t c);

}  // namespace record
