// The atelier as a day scene: mounted with the day, set up once a day, torn down at its close.
#include <gtest/gtest.h>

#include "atelier_fixture.h"
#include "game/mainclip.h"

namespace {

class AtelierShellTest : public testing_support::AtelierFixture {};

TEST_F(AtelierShellTest, TheDaySetsItUpOnceAndTheCloseTearsItDown) {
  g().atelierClothRackInfoArray1 = {"11", "12"};
  g().atelierClothRackPriceArray1 = {"10", "15"};
  dayOpen();
  EXPECT_EQ(a().isSalesAtelierNum, 1);
  EXPECT_EQ(g().tempAtelierClothRackInfoArray[1], (std::vector<std::string>{"11", "12"}));
  g().tempAtelierClothRackInfoArray[1].push_back("13");
  a().salesInitSet(g());  // a second opening the same day changes nothing
  EXPECT_EQ(g().tempAtelierClothRackInfoArray[1].size(), 3u);
  day::salesMenuMCClose(g());
  EXPECT_EQ(a().isSalesAtelierNum, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
