#include "backend/checks.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

#include "record/totals.h"

namespace backend {

namespace {

constexpr std::size_t maxListEntries = 1024;
// A number of a form never passes the bound on totals, so whatever is stored can be read back.
constexpr std::size_t maxEntryDigits = record::maxTotalDigits;

bool isDigits(std::string_view text) {
  if (text.empty() || text.size() > maxEntryDigits) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// An entry of a list is a count or a flag, which the game keeps in 32 bits; a rack's entries (item codes and
// prices) go as far as any number of a form.
constexpr std::int64_t largestListEntry = 2'147'483'647;

bool isEntry(std::string_view text, std::int64_t largest) {
  std::int64_t value = 0;
  return isDigits(text) && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() &&
         value <= largest;
}

bool isList(std::string_view text, std::size_t most, std::int64_t largest) {
  std::size_t entries = 0;
  for (std::string_view rest = text;;) {
    const std::size_t comma = rest.find(',');
    if (!isEntry(rest.substr(0, comma), largest) || ++entries > most) return false;
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
}

// Well-formed UTF-8 (each character in its shortest form, no surrogate, nothing past U+10FFFF) of at most
// `limit` bytes, with no control character.
bool isPlainText(std::string_view text, std::size_t limit) {
  if (text.size() > limit || !g_utf8_validate_len(text.data(), text.size(), nullptr)) return false;
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
    if (g_unichar_iscntrl(g_utf8_get_char(at))) return false;
  return true;
}

}  // namespace

Check checkOf(record::Kind kind) {
  switch (kind) {
    case record::Kind::Number:
      return Check::NumberOrKeep;
    case record::Kind::List:
      return Check::ListOrKeep;
    case record::Kind::Rack:
      return Check::RackOrKeep;
    case record::Kind::Text:
      return Check::Note;
  }
  return Check::Note;
}

std::optional<std::int64_t> parseNumber(std::string_view text) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (!isDigits(digits)) return std::nullopt;
  std::int64_t value = 0;
  auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool passes(Check check, std::string_view value, std::size_t mostEntries) {
  const std::size_t most = mostEntries > 0 ? std::min(mostEntries, maxListEntries) : maxListEntries;
  switch (check) {
    case Check::Number:
      return parseNumber(value).has_value();
    case Check::NumberOrKeep:
      return value.empty() || parseNumber(value).has_value();
    case Check::ListOrKeep:
      return value.empty() || isList(value, most, largestListEntry);
    case Check::RackOrKeep:
      return value.empty() || value == record::emptyRack || isList(value, most, record::maxTotal);
    case Check::Name:
      return !value.empty() && isPlainText(value, 64);
    case Check::Secret:
      if (value.empty() || value.size() > 128) return false;
      for (char c : value)
        if (c <= 0x20 || c >= 0x7f) return false;
      return true;
    case Check::Note:
      return isPlainText(value, 128);
  }
  return false;
}

}  // namespace backend
