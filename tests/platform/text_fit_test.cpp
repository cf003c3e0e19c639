// Fitting a caption with the real faces: lines break between words, and a word too long for its line makes
// the caption shrink rather than break, unless no size lets it fit whole.
#include <gtest/gtest.h>

#include "stage/text.h"
#include "support/game_fixture.h"

namespace {

TEST(TextFit, WordsBreakBetweenWordsAndALongWordShrinksFirst) {
  auto& m = testing_support::sharedRenderer();
  stage::TextStyle style;
  style.size = 13;
  struct Case {
    const char* text;
    stage::Rect box;
    double size;
    bool wrapped;
  };
  const Case cases[] = {
      {"Wallpaper", {0, 0, 62, 32}, 12, false},     // at 13 it would read "Wallpap-" / "er"
      {"Dressing Room", {0, 0, 62, 32}, 13, true},  // two words, two lines
      {"Packing Stand", {0, 0, 62, 32}, 13, true},
      {"드레스룸 포장대", {0, 0, 50, 32}, 13, true},  // Korean words stay whole too
      {"Floor", {0, 0, 62, 32}, 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto fit = stage::fitText(m, c.text, style, c.box);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->size, c.size);
    EXPECT_EQ(fit->wrapped, c.wrapped);
    if (fit->wrapped) {
      EXPECT_FALSE(m.measure(c.text, style, fit->size, c.box.w).brokenWord);
    }
  }
  EXPECT_TRUE(m.measure("Wallpaper", style, 13, 62).brokenWord);
  // A word that fits at no size is broken at the least size rather than not shown.
  const auto broken = stage::fitText(m, "Wallpaperwallpaper", style, {0, 0, 62, 40});
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->size, style.minSize);
  EXPECT_TRUE(broken->wrapped);
}

}  // namespace
