#include "backend/names.h"

#include <glib.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "record/names.h"

namespace backend {

namespace {

struct GFree {
  void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFree>;

// Characters that draw nothing though they are no blank, so that a name padded with them reads as another
// one: the Hangul fillers and the blank braille pattern.
constexpr gunichar fillers[] = {0x115f, 0x1160, 0x2800, 0x3164, 0xffa0};

// Characters no name holds: controls, format characters, the fillers, and the line and paragraph
// separators, which break a name over lines as a line feed would.
bool isRefused(gunichar c) {
  const GUnicodeType type = g_unichar_type(c);
  return type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT || type == G_UNICODE_LINE_SEPARATOR ||
         type == G_UNICODE_PARAGRAPH_SEPARATOR ||
         std::find(std::begin(fillers), std::end(fillers), c) != std::end(fillers);
}

}  // namespace

std::optional<std::string> boutiqueName(std::string_view sent) {
  const std::string_view name = record::trimmedName(sent);
  if (name.empty() || !g_utf8_validate_len(name.data(), name.size(), nullptr)) return std::nullopt;
  for (const char* at = name.data(); at < name.data() + name.size(); at = g_utf8_next_char(at))
    if (isRefused(g_utf8_get_char(at))) return std::nullopt;
  return std::string(name);
}

std::string nameKey(std::string_view name) {
  name = record::trimmedName(name);
  // An old database may hold a name taken before texts were checked whole: it is its own key.
  if (!g_utf8_validate_len(name.data(), name.size(), nullptr)) return std::string(name);
  std::string shown;
  for (const char* at = name.data(); at < name.data() + name.size(); at = g_utf8_next_char(at)) {
    const char* next = g_utf8_next_char(at);
    if (g_unichar_type(g_utf8_get_char(at)) != G_UNICODE_FORMAT) shown.append(at, next);
  }
  const GText composed(g_utf8_normalize(shown.data(), static_cast<gssize>(shown.size()), G_NORMALIZE_NFKC));
  if (!composed) return shown;
  const GText folded(g_utf8_casefold(composed.get(), -1));
  const GText key(g_utf8_normalize(folded.get(), -1, G_NORMALIZE_NFKC));
  return key ? std::string(key.get()) : std::string(folded.get());
}

}  // namespace backend
