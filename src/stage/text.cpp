/*
 * Parses tables of keyed Korean and English texts, looks them up by key and language, and finds
 * the size at which a text fits its box.
 */
#include "stage/text.h"

#include <stdexcept>

namespace stage {

// Throws at the first bad line, with its number; entries from the lines before it stay loaded.
void Words::load(std::string_view fileName, std::string_view content) {
  ++loads_;
  int line = 0;
  std::size_t pos = 0;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(std::string(fileName) + ":" + std::to_string(line) + ": " + why);
  };
  while (pos <= content.size()) {
    auto end = content.find('\n', pos);
    if (end == std::string_view::npos) end = content.size();
    std::string_view l = content.substr(pos, end - pos);
    pos = end + 1;
    ++line;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (l.empty() || l.front() == '#') {
      if (end == content.size()) break;
      continue;
    }
    auto t1 = l.find('\t');
    auto t2 = t1 == std::string_view::npos ? t1 : l.find('\t', t1 + 1);
    // Exactly two tabs are allowed, so a text cannot contain one.
    if (t2 == std::string_view::npos || l.find('\t', t2 + 1) != std::string_view::npos)
      fail("expected key, Korean and English separated by tabs");
    std::string key(l.substr(0, t1));
    Entry e{std::string(l.substr(t1 + 1, t2 - t1 - 1)), std::string(l.substr(t2 + 1))};
    if (key.empty() || e.ko.empty() || e.en.empty()) fail("empty key or text");
    // "\n" in a text is a line break
    for (auto* s : {&e.ko, &e.en})
      for (std::size_t i; (i = s->find("\\n")) != std::string::npos;) s->replace(i, 2, "\n");
    // entries_ is not cleared here, so a key left from an earlier load counts as a repeat too.
    if (!entries_.emplace(key, std::move(e)).second) fail("the key \"" + key + "\" is given twice");
    if (end == content.size()) break;
  }
}

const Words::Entry* Words::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::string Words::get(std::string_view key, std::string_view language) const {
  const Entry* e = find(key);
  if (!e) return {};  // the fit check reports a missing key when the caption is made
  // Any language other than "ko" gets the English text.
  return language == "ko" ? e->ko : e->en;
}

std::string Words::get(std::string_view key, std::string_view language, std::int64_t n) const {
  std::string text = get(key, language);
  // Only the first "{n}" is replaced: "{n} of {n}" with 5 becomes "5 of {n}".
  if (const auto at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, std::to_string(n));
  return text;
}

// Tries whole words at all sizes first, and lets words break only if that fails and the text may
// take several lines. At each size one line is tried before wrapping, so a larger wrapped text
// wins over a smaller single line. Returns nullopt when nothing fits.
std::optional<Fit> fitText(TextMeasure& m, std::string_view text, const TextStyle& style, const Rect& box) {
  const bool hardBreaks = text.find('\n') != std::string_view::npos;
  for (const bool wordsWhole : {true, false}) {
    // Sizes go down by 1 from style.size: 20 with a minimum of 17.5 tries 20, 19 and 18. The small
    // tolerance keeps rounding from losing the minimum itself.
    for (double size = style.size; size >= style.minSize - 1e-9; size -= 1) {
      if (wordsWhole && !hardBreaks) {
        const TextLayout one = m.measure(text, style, size, 0);
        if (one.width <= box.w && one.height <= box.h) return Fit{size, false};
      }
      if (style.wrap || hardBreaks) {
        const TextLayout w = m.measure(text, style, size, box.w);
        if (w.width <= box.w + 0.5 && w.height <= box.h && (!wordsWhole || !w.brokenWord))
          return Fit{size, true};
      }
    }
    // Without wrapping or line breaks the second pass would have nothing to try.
    if (!style.wrap && !hardBreaks) break;
  }
  return std::nullopt;
}

}  // namespace stage
