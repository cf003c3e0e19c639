// The map's menu buttons slide before their screen opens; one still sliding when the map is set up again
// has had its menu forgotten and opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mainclip.h"
#include "hub/map.h"
#include "support/game_fixture.h"

namespace {

class MapMenusTest : public testing_support::GameFixture {};

TEST_F(MapMenusTest, ASlideOpensItsMenuUnlessTheMapWasSetUpAgainMeanwhile) {
  for (bool setUpAgain : {false, true}) {
    SCOPED_TRACE(setUpAgain);
    hub::MapScreen map(g());
    g().isTutorialModeNum = 1;  // no tutorial of the map's opening in the way
    g().mapStoreMenuNum = 1;
    g().gameMenuNum = 1;
    g().mc_menuloadclip->addChild(map.clipPtr());
    map.mapInitSet();
    steps(30);  // the map comes to rest on its page
    log.clear();
    map.mcMenuclipProc(10);
    steps(4);
    if (setUpAgain) map.mapInitSet();
    steps(12);
    EXPECT_EQ(log, setUpAgain ? std::vector<std::string>{} : std::vector<std::string>{"open 10"});
    EXPECT_EQ(g().gameMenuNum, setUpAgain ? 1 : 10);
    map.clip().removeFromParent();
  }
}

}  // namespace
