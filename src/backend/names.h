// Boutique names: what a new or renamed boutique may be called, and the form in which two names that a
// player would read as one are the same, so that no boutique takes another's name with a change of letter
// case, width or an invisible character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

// The name the server stores for `sent` (a form field that passed Check::Name): trimmed of blanks. None
// when nothing is left, or when it holds a control or format character (zero-width spaces and joiners,
// direction marks and overrides, the byte order mark), a character that draws nothing
// (the Hangul fillers, the blank braille pattern) or a line or paragraph separator.
std::optional<std::string> boutiqueName(std::string_view sent);

// The key under which a name is unique: trimmed, without format characters, in compatibility form and
// case folded (Unicode's identifier folding). `name` is well-formed UTF-8.
std::string nameKey(std::string_view name);

}  // namespace backend
