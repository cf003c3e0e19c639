#include <gtest/gtest.h>

#include "delivery_fixture.h"

namespace {

using delivery::Kind;

class DeliveryScreens : public testing_support::DeliveryFixture {};

// Both screens are built from their art, each with its plane (or truck) at home and the router's menus.
TEST_F(DeliveryScreens, BuiltWithTheirMenus) {
  EXPECT_EQ(g().menuMC[7], overseas.get());
  EXPECT_EQ(g().menuMC[17], express.get());
  for (Kind kind : {Kind::Overseas, Kind::Express}) {
    EXPECT_TRUE(screen(kind).planeRests());
    EXPECT_EQ(&screen(kind).board(), &delivery::boardOf(g(), kind));
  }
}

}  // namespace
