// Texts on the stage: the style and box of a caption or field, the two-language word table,
// and the measuring service that the renderer provides.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "stage/geometry.h"

namespace stage {

enum class Align { Left, Center, Right };

struct TextStyle {
  double size = 16;  // px; a caption may shrink to fit, never below minSize
  double minSize = 12;
  std::uint32_t color = 0x5b3a4a;
  std::uint32_t outline = 0;  // 0: none; else a stroke colour drawn under the text
  double outlineWidth = 0;
  bool bold = true;
  Align align = Align::Center;
  bool wrap = true;  // may break lines to fit
  bool vcenter = true;
};

struct TextBox {
  Rect box;  // local space
  TextStyle style;
  std::string text;  // a field's own text
  std::string key;   // a caption from the word table, shown in the stage's language
  bool input = false;
  bool clipped = false;     // text from outside, shown as it came: what does not fit is cut off
  int maxChars = 0;         // 0: no limit
  std::string composition;  // text being composed by the input method, not yet committed
};

// What the renderer tells about laid-out text.
struct TextLayout {
  double width = 0, height = 0;
  int lines = 0;
  bool brokenWord = false;  // a wrapped line ends inside a word
};

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Lays out text at a size; wrapWidth <= 0 means one line.
  virtual TextLayout measure(std::string_view text, const TextStyle& style, double size,
                             double wrapWidth) = 0;
};

// Korean and English side by side, by key.
class Words {
 public:
  struct Entry {
    std::string ko, en;
  };
  // Parses "key<TAB>korean<TAB>english" lines; '#' starts a comment. Throws naming file and line.
  void load(std::string_view fileName, std::string_view content);
  const Entry* find(std::string_view key) const;
  // The text for a language: "ko" gives Korean, anything else English.
  std::string get(std::string_view key, std::string_view language) const;
  // The same with a number in place of "{n}".
  std::string get(std::string_view key, std::string_view language, std::int64_t n) const;
  const std::map<std::string, Entry, std::less<>>& all() const { return entries_; }
  int loads() const { return loads_; }  // files read so far: captions may read otherwise after one

 private:
  std::map<std::string, Entry, std::less<>> entries_;
  int loads_ = 0;
};

// Finds the size and wrapping at which text fits its box, or nothing when it cannot. Lines break between
// words: a text shrinks as far as it may before a word is broken over two lines.
struct Fit {
  double size;
  bool wrapped;
};
std::optional<Fit> fitText(TextMeasure& m, std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace stage
