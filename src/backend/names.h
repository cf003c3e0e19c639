// Boutique names: what a new or renamed boutique may be called, and the form in which two names that a
// player would read as one are the same, so that no boutique takes another's name with a change of letter
// case, width, an invisible character or a letter of another script that looks the same. What text shows at
// all, which adverts keep to as well, is `record::showsText`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

// The rule that `nameKey` follows, recorded in the database beside the keys it made (under 'name_rule' in
// `meta`). 1 was letter case, width and format characters only; 2 also drops every default-ignorable
// character and compares the look of the letters; 3 adds `nameLookKey`; 4 counts a run of blanks as one; 5
// drops a blank that only characters drawing nothing keep from either end.
inline constexpr int nameKeyRule = 5;

// The name the server stores for `sent` (a form field that passed Check::Name): trimmed of blanks. None
// when it does not show (`record::showsText`), when it holds a control or format character (zero-width spaces
// and joiners, direction marks, the byte order mark), a character that draws nothing, or a line or
// paragraph separator, or when it mixes scripts as no one writes a name (Latin with Cyrillic or Greek;
// Latin with Han and kana, Bopomofo or Hangul is fine).
std::optional<std::string> boutiqueName(std::string_view sent);

// The key under which a name is one boutique's: trimmed, without default-ignorable and format
// characters, each run of blanks one space, in compatibility form and case folded, then mapped to the letters
// it looks like (Unicode's confusable skeleton) and folded again, so that accents stay but a Cyrillic "а" is
// a Latin "a" and a zero an "o". A text that is not well-formed UTF-8 (an old database's) is its own key.
std::string nameKey(std::string_view name);

// The second key of a name, which another name's look may match where its letter case does not: the same
// steps, but the letters as written are mapped to the letters they look like before any case folding, so
// that "BiII" is "Bill" (a capital I looks like a small l, which `nameKey` folds to an i first). Two names
// are one when either key matches; one key cannot do both without making every i an l.
std::string nameLookKey(std::string_view name);

}  // namespace backend
