#include "backend/names.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "record/names.h"
#include "record/shown_text.h"

namespace backend {

namespace {

// Calls `f(c)` for each character of `text` while it answers true; false when `text` is not well-formed
// UTF-8 (an overlong form, a surrogate, past U+10FFFF, cut short) or `f` answered false.
template <class F>
bool eachCharacter(std::string_view text, F&& f) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    if (c < 0 || !f(c)) return false;
  }
  return true;
}

// Characters no name holds: controls, format characters, the fillers, and the line and paragraph
// separators, which break a name over lines as a line feed would.
bool isRefused(UChar32 c) {
  const auto type = static_cast<UCharCategory>(u_charType(c));
  return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR ||
         type == U_PARAGRAPH_SEPARATOR || record::isFiller(static_cast<char32_t>(c));
}

// The text an ICU call writes into a buffer, asked again with the length it says when the first is short.
template <class Write>
std::u16string written(Write&& write) {
  std::u16string text(64, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t length = write(text.data(), static_cast<std::int32_t>(text.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    text.resize(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    length = write(text.data(), length, &status);
  }
  if (U_FAILURE(status)) throw std::runtime_error(std::string("names: ") + u_errorName(status));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

struct CheckerClose {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// UTS 39's checker, set to refuse mixes of scripts beyond "highly restrictive". Its checks and skeletons
// may run on many threads at once.
const USpoofChecker& spoofChecker() {
  static const std::unique_ptr<USpoofChecker, CheckerClose> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, CheckerClose> made(uspoof_open(&status));
    uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL, &status);
    uspoof_setRestrictionLevel(made.get(), USPOOF_HIGHLY_RESTRICTIVE);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("names: ") + u_errorName(status));
    return made;
  }();
  return *checker;
}

}  // namespace

std::optional<std::string> boutiqueName(std::string_view sent) {
  const std::string_view name = record::trimmedName(sent);
  if (name.find('\0') != std::string_view::npos || !record::showsText(name) ||
      !eachCharacter(name, [](UChar32 c) { return !isRefused(c); }))
    return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t failed = uspoof_check2UTF8(&spoofChecker(), name.data(),
                                                static_cast<std::int32_t>(name.size()), nullptr, &status);
  if (U_FAILURE(status) || (failed & USPOOF_RESTRICTION_LEVEL)) return std::nullopt;
  return std::string(name);
}

namespace {

// A blank as a reader sees one: white space of every width, which the keys make a space, but not the
// controls (a tab, a line feed) that an old database's name may hold.
bool isBlank(UChar32 c) {
  return u_isUWhiteSpace(c) && u_charType(c) != U_CONTROL_CHAR;
}

// `name` trimmed and without default-ignorable and format characters, each run of blanks one space, in
// UTF-16; none when it is not well-formed UTF-8. Blanks with only dropped characters between them are one
// run, and so are those between such characters and either end: none.
std::optional<std::u16string> shownLetters(std::string_view name) {
  std::u16string shown;
  bool afterBlank = false;
  const bool wellFormed = eachCharacter(record::trimmedName(name), [&](UChar32 c) {
    if (isBlank(c)) {
      if (!afterBlank) shown += u' ';
      afterBlank = true;
    } else if (!u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
               u_charType(c) != U_FORMAT_CHAR) {
      afterBlank = false;
      UChar units[U16_MAX_LENGTH];
      std::int32_t length = 0;
      U16_APPEND_UNSAFE(units, length, c);
      shown.append(units, units + length);
    }
    return true;
  });
  if (!wellFormed) return std::nullopt;
  // A blank that only dropped characters kept from either end is around the name all the same.
  if (shown.starts_with(u' ')) shown.erase(0, 1);
  if (shown.ends_with(u' ')) shown.pop_back();
  return shown;
}

std::u16string normalized(const UNormalizer2* form, const std::u16string& text) {
  return written([&](UChar* out, std::int32_t room, UErrorCode* s) {
    return unorm2_normalize(form, text.data(), static_cast<std::int32_t>(text.size()), out, room, s);
  });
}

std::u16string skeleton(const std::u16string& text) {
  return written([&](UChar* out, std::int32_t room, UErrorCode* s) {
    return uspoof_getSkeleton(&spoofChecker(), 0, text.data(), static_cast<std::int32_t>(text.size()), out,
                              room, s);
  });
}

const UNormalizer2* form(const UNormalizer2* (*instance)(UErrorCode*)) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* made = instance(&status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("names: ") + u_errorName(status));
  return made;
}

// Folded, mapped to the letters it looks like and folded again, in UTF-8. The skeleton of a folded name
// may hold capitals again (a zero is an "O"): folded once more, "R0SE" is "rose" too.
std::string foldedLook(const std::u16string& text) {
  const UNormalizer2* fold = form(unorm2_getNFKCCasefoldInstance);
  const std::u16string look = normalized(fold, skeleton(normalized(fold, text)));
  UErrorCode status = U_ZERO_ERROR;
  std::string key(look.size() * 3, '\0');
  std::int32_t length = 0;
  u_strToUTF8(key.data(), static_cast<std::int32_t>(key.size()), &length, look.data(),
              static_cast<std::int32_t>(look.size()), &status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("names: ") + u_errorName(status));
  key.resize(static_cast<std::size_t>(length));
  return key;
}

}  // namespace

std::string nameKey(std::string_view name) {
  const std::optional<std::u16string> shown = shownLetters(name);
  // An old database may hold a name taken before texts were checked whole: it is its own key.
  if (!shown) return std::string(record::trimmedName(name));
  return foldedLook(*shown);
}

std::string nameLookKey(std::string_view name) {
  const std::optional<std::u16string> shown = shownLetters(name);
  if (!shown) return std::string(record::trimmedName(name));
  // The look of the letters as written comes first, so that a capital I is an l before case makes it an i.
  return foldedLook(skeleton(normalized(form(unorm2_getNFKCInstance), *shown)));
}

}  // namespace backend
