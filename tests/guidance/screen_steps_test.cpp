// The screens' tutorials: every row stands on a page the tutorial has, in page order, and a page that asks
// the player to touch a control (its words wholly in parentheses) is exactly a page that points there
// with a touch target.
#include "guidance/screen_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tutorials.h"
#include "support/game_fixture.h"

namespace {

class ScreenStepsTest : public testing_support::GameFixture {};

bool asksForATouch(const std::string& text) {
  return text.size() > 2 && text.front() == '(' && text.back() == ')';
}

TEST_F(ScreenStepsTest, RowsFollowThePagesAndPointWhereThePageAsksForATouch) {
  for (int n = 3; n <= 34; ++n) {
    const auto rows = guidance::screenSteps(n);
    const int pages = data::tutorialPageCount(n);
    int last = -1;
    for (const guidance::PageStep& row : rows) {
      EXPECT_LT(row.page, pages) << "tutorial " << n;
      EXPECT_GT(row.page, last) << "tutorial " << n << ": rows out of page order";
      last = row.page;
      EXPECT_TRUE(row.pointer == guidance::Point::None || row.at != nullptr) << n << "." << row.page;
      EXPECT_LE(row.highlight, 47) << n << "." << row.page;
    }
    if (rows.empty()) continue;
    for (int p = 0; p < pages; ++p) {
      bool points = false;
      for (const guidance::PageStep& row : rows)
        if (row.page == p && (row.pointer == guidance::Point::Upright || row.pointer == guidance::Point::Up))
          points = true;
      for (const char* lang : {"ko", "en"}) {
        const std::string text = app->stage.words().get(data::tutorialPageKey(n, p), lang);
        EXPECT_EQ(asksForATouch(text), points)
            << "tutorial " << n << " page " << p << " (" << lang << "): " << text;
      }
    }
  }
}

}  // namespace
