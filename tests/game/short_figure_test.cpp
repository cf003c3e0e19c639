// A total written short for a narrow box: whole while it fits, then in the language's large units, cut.
#include "game/short_figure.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ShortFigureTest, LargeTotalsAreCutToOneDecimalOfTheirUnit) {
  struct Row {
    std::int64_t value;
    const char* en;
    const char* ko;
  };
  for (const Row& r : {
           Row{0, "0", "0"},
           Row{9'999'999, "9999999", "9999999"},
           Row{-9'999'999, "-9999999", "-9999999"},
           Row{10'000'000, "10M", "1000만"},
           Row{12'345'678, "12.3M", "1234.5만"},
           Row{999'999'999, "999.9M", "9.9억"},
           Row{1'000'000'000, "1B", "10억"},
           Row{999'999'999'999'999, "999.9T", "999.9조"},
           Row{-999'999'999'999'999, "-999.9T", "-999.9조"},
           Row{INT64_MIN, "-9223372T", "-9223372조"},
       }) {
    EXPECT_EQ(game::shortFigure(r.value, "en"), r.en) << r.value;
    EXPECT_EQ(game::shortFigure(r.value, "ko"), r.ko) << r.value;
  }
}

}  // namespace
