// The warehouse as a day scene: mounted with the day and shown from the bar.
#include <gtest/gtest.h>

#include "warehouse_fixture.h"

namespace {

class WarehouseShellTest : public testing_support::WarehouseFixture {};

TEST_F(WarehouseShellTest, BothWarehousesMountWithTheDay) {
  dayOpen(2);
  EXPECT_EQ(g().mapStoreMenuNum, 24);
  EXPECT_EQ(w2().number, 2);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
