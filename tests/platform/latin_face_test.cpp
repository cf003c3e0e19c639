// Latin text reads in one face: an accented letter is drawn by the face of the letters round it, in both
// weights, alone and among Hangul. An accented letter of a font has the advance of its plain letter, so
// a word measures as its unaccented twin; a fallback face's "é" among another face's letters does not.
#include <gtest/gtest.h>

#include <string>

#include "platform/renderer.h"
#include "stage/text.h"

namespace {

TEST(LatinFace, AccentedWordsMeasureAsTheirPlainTwins) {
  platform::Renderer renderer(false);
  struct Case {
    const char* accented;
    const char* plain;
  };
  for (const Case c : {Case{"Café Élodie", "Cafe Elodie"}, Case{"Crème Brûlée", "Creme Brulee"},
                       Case{"카페 Café Élodie 엘로디", "카페 Cafe Elodie 엘로디"}})
    for (const bool bold : {false, true}) {
      stage::TextStyle style;
      style.bold = bold;
      const double accented = renderer.measure(c.accented, style, 20, 0).width;
      const double plain = renderer.measure(c.plain, style, 20, 0).width;
      EXPECT_NEAR(accented, plain, 0.5) << c.accented << (bold ? " bold" : " regular");
    }
}

}  // namespace
