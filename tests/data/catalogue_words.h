// The game's words, loaded once from the built-in text files, for tests of catalogue texts.
#pragma once

#include <string>
#include <string_view>

#include "assets/assets.h"
#include "stage/text.h"

namespace testing_support {

inline const stage::Words& gameWords() {
  static const stage::Words words = [] {
    stage::Words w;
    for (const auto& f : assets::all())
      if (f.path.starts_with("text/") && f.path.ends_with(".tsv")) w.load(f.path, f.data);
    return w;
  }();
  return words;
}

inline std::string word(std::string_view key, std::string_view language) {
  return gameWords().find(key) ? gameWords().get(key, language) : "<missing " + std::string(key) + ">";
}

}  // namespace testing_support
